/* A singly linked list of integers. */
#include <stdlib.h>
#include "list.h"

#define FOR_EACH(node, list) \
    for (node = (list)->head; node != NULL; node = node->next)

struct node *list_push(struct list *list, int value)
{
    struct node *node = malloc(sizeof *node);
    if (node == NULL)
        return NULL;
    node->value = value;
    node->next = list->head;
    list->head = node;
    return node;
}

/*
 * Sums the values; an empty list gives 0.
 */
int list_sum(const struct list *list)
{
    const struct node *node;
    int sum = 0;
    FOR_EACH(node, list) {
        sum += node->value;
    }
    return sum;
}
