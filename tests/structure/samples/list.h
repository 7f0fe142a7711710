/* The linked list of list.c. */
#ifndef LIST_H
#define LIST_H

struct node {
    int value;
    struct node *next;
};

struct list {
    struct node *head;
};

struct node *list_push(struct list *list, int value);
int list_sum(const struct list *list);

#endif
