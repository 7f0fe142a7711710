/*
 * ringbuf.h - the public interface of the byte ring buffer.
 */
#ifndef RINGBUF_H
#define RINGBUF_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Flags of rb_read(). */
enum rb_flags {
    RB_NOWAIT = 0,
    RB_WAIT = 1,    /* block until a byte arrives */
    RB_PEEK = 2
};

struct ringbuf;

/**
 * A view of the buffered bytes as at most two runs, for writers that
 * want to avoid a copy.
 */
struct rb_view {
    const unsigned char *first;
    size_t first_len;
    const unsigned char *second;
    size_t second_len;
};

struct ringbuf *rb_new(size_t capacity);
void rb_free(struct ringbuf *rb);

size_t rb_used(const struct ringbuf *rb);
size_t rb_free_space(const struct ringbuf *rb);

size_t rb_write(struct ringbuf *rb, const void *buf,
                size_t len);
size_t rb_read(struct ringbuf *rb, void *buf, size_t len,
               int flags);
int rb_peek(const struct ringbuf *rb, size_t offset);
long rb_find(const struct ringbuf *rb, unsigned char c);
int rb_resize(struct ringbuf *rb, size_t capacity);
const char *rb_strerror(int code);

#ifndef NDEBUG
void rb_stats(unsigned long *reads, unsigned long *writes);
#endif

static inline int rb_empty(const struct ringbuf *rb)
{
    return rb_used(rb) == 0;
}

#define RB_FOREACH(rb, i, c)                       \
    for ((i) = 0; (i) < rb_used(rb) &&             \
                  ((c) = rb_peek((rb), (i))) >= 0; \
         (i)++)

#ifdef __cplusplus
}
#endif

#endif /* RINGBUF_H */
