/*
 * ringbuf.c - a fixed-size ring buffer of bytes with blocking and
 * non-blocking reads.
 *
 * The buffer keeps one slot free so that a full buffer and an empty
 * one can be told apart without a separate count.
 */
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifdef HAVE_PTHREAD
#include <pthread.h>
#endif

#include "ringbuf.h"

#define RB_MIN_SIZE 16
#define RB_NEXT(rb, i) \
    (((i) + 1) % (rb)->size)

/* Statistics are only kept in debug builds. */
#ifndef NDEBUG
static unsigned long rb_reads;
static unsigned long rb_writes;
#endif

struct ringbuf {
    unsigned char *data;
    size_t size;
    size_t head;    /* next slot to write */
    size_t tail;    /* next slot to read */
#ifdef HAVE_PTHREAD
    pthread_mutex_t lock;
    pthread_cond_t readable;
#endif
};

static size_t round_up(size_t n)
{
    size_t size = RB_MIN_SIZE;

    while (size < n)
        size <<= 1;
    return size;
}

/**
 * rb_new() - allocate a ring buffer.
 * @capacity: the number of bytes it must hold at least
 *
 * Return: the buffer, or NULL with errno set.
 */
struct ringbuf *rb_new(size_t capacity)
{
    struct ringbuf *rb;

    if (capacity == 0) {
        errno = EINVAL;
        return NULL;
    }
    rb = calloc(1, sizeof *rb);
    if (rb == NULL)
        return NULL;
    rb->size = round_up(capacity + 1);
    rb->data = malloc(rb->size);
    if (rb->data == NULL) {
        free(rb);
        return NULL;
    }
#ifdef HAVE_PTHREAD
    pthread_mutex_init(&rb->lock, NULL);
    pthread_cond_init(&rb->readable, NULL);
#endif
    return rb;
}

void rb_free(struct ringbuf *rb)
{
    if (rb == NULL)
        return;
#ifdef HAVE_PTHREAD
    pthread_cond_destroy(&rb->readable);
    pthread_mutex_destroy(&rb->lock);
#endif
    free(rb->data);
    free(rb);
}

size_t rb_used(const struct ringbuf *rb)
{
    return (rb->head + rb->size - rb->tail) % rb->size;
}

size_t rb_free_space(const struct ringbuf *rb)
{
    return rb->size - 1 - rb_used(rb);
}

/*
 * Copies as much of buf as fits; returns the number of bytes taken.
 * A partial write is not an error.
 */
size_t rb_write(struct ringbuf *rb, const void *buf, size_t len)
{
    const unsigned char *src = buf;
    size_t done = 0;

#ifdef HAVE_PTHREAD
    pthread_mutex_lock(&rb->lock);
#endif
    while (done < len && rb_free_space(rb) > 0) {
        size_t chunk = rb->size - rb->head;

        if (chunk > len - done)
            chunk = len - done;
        if (chunk > rb_free_space(rb))
            chunk = rb_free_space(rb);
        memcpy(rb->data + rb->head, src + done,
               chunk);
        rb->head = (rb->head + chunk) % rb->size;
        done += chunk;
    }
#ifndef NDEBUG
    rb_writes++;
#endif
#ifdef HAVE_PTHREAD
    if (done > 0)
        pthread_cond_signal(&rb->readable);
    pthread_mutex_unlock(&rb->lock);
#endif
    return done;
}

static size_t take(struct ringbuf *rb, unsigned char *dst, size_t len)
{
    size_t done = 0;

    while (done < len && rb->tail != rb->head) {
        dst[done++] = rb->data[rb->tail];
        rb->tail = RB_NEXT(rb, rb->tail);
    }
    return done;
}

size_t rb_read(struct ringbuf *rb, void *buf, size_t len, int flags)
{
    size_t done;

#ifdef HAVE_PTHREAD
    pthread_mutex_lock(&rb->lock);
    if (flags & RB_WAIT) {
        while (rb->tail == rb->head)
            pthread_cond_wait(&rb->readable,
                              &rb->lock);
    }
#else
    (void)flags;
#endif
    done = take(rb, buf, len);
#ifndef NDEBUG
    rb_reads++;
#endif
#ifdef HAVE_PTHREAD
    pthread_mutex_unlock(&rb->lock);
#endif
    return done;
}

int rb_peek(const struct ringbuf *rb, size_t offset)
{
    if (offset >= rb_used(rb))
        return -1;  /* past the end */
    return rb->data[(rb->tail + offset) % rb->size];
}

/* Finds the first occurrence of byte c; -1 if it is not buffered. */
long rb_find(const struct ringbuf *rb, unsigned char c)
{
    size_t i;
    size_t used = rb_used(rb);

    for (i = 0; i < used; i++) {
        size_t at = (rb->tail + i) % rb->size;
        /* a match ends the search */
        if (rb->data[at] == c)
            return (long)i;
    }
    return -1;
}

const char *rb_strerror(int code)
{
    switch (code) {
    case 0:
        return "no error";
    case EINVAL:
        return "invalid size";
    case ENOMEM:
        return "out of memory";
    default:
        return "unknown error";
    }
}

#ifndef NDEBUG
void rb_stats(unsigned long *reads, unsigned long *writes)
{
    *reads = rb_reads;
    *writes = rb_writes;
}
#endif

int rb_resize(struct ringbuf *rb, size_t capacity)
{
    size_t used = rb_used(rb);
    size_t size = round_up(capacity + 1);
    unsigned char *data;

    if (capacity < used) {
        errno = EINVAL;
        return -1;
    }
    data = malloc(size);
    if (data == NULL)
        return -1;
    take(rb, data, used);
    free(rb->data);
    rb->data = data;
    rb->size = size;
    rb->tail = 0;
    rb->head = used;
    return 0;
}

/**
 * rb_drain() - hand the buffered bytes to a sink, one contiguous run at
 * a time, without copying them first.
 * @sink: called with each run; a short return stops the drain
 *
 * Return: the number of bytes the sink took.
 */
typedef size_t (*rb_sink)(void *ctx, const unsigned char *run,
                          size_t len);

size_t rb_drain(struct ringbuf *rb, rb_sink sink, void *ctx)
{
    size_t total = 0;

    do {
        size_t run = rb->head >= rb->tail ? rb->head - rb->tail
                                          : rb->size - rb->tail;
        size_t took;

        if (run == 0)
            break;
        took = sink(ctx, rb->data + rb->tail, run);
        rb->tail = (rb->tail + took) % rb->size;
        total += took;
        if (took < run)
            break;
    } while (rb->tail != rb->head);
    return total;
}

#define RB_CHECK(cond, what)                                  \
    do {                                                      \
        if (!(cond)) {                                        \
            fprintf(stderr, "ringbuf: %s: %s\n", (what), #cond); \
            goto fail;                                        \
        }                                                     \
    } while (0)

/* Checks the invariants; used by the tests after every operation. */
int rb_check(const struct ringbuf *rb)
{
    RB_CHECK(rb != NULL, "no buffer");
    RB_CHECK(rb->size >= RB_MIN_SIZE, "size");
    RB_CHECK((rb->size & (rb->size - 1)) == 0, "size is a power of two");
    RB_CHECK(rb->head < rb->size && rb->tail < rb->size, "indexes");
#if defined(HAVE_PTHREAD) && !defined(NDEBUG)
    RB_CHECK(pthread_mutex_trylock((pthread_mutex_t *)&rb->lock) == 0,
             "unlocked between calls");
    pthread_mutex_unlock((pthread_mutex_t *)&rb->lock);
#elif !defined(NDEBUG)
    RB_CHECK(rb_reads <= rb_writes + 1 || rb_used(rb) == 0, "counts");
#endif
    return 0;
 fail:
    return -1;
}

static const struct {
    int flags;
    const char *name;
} rb_flag_names[] = {
    { RB_WAIT, "wait" },
    { RB_PEEK, "peek" },
    { 0, NULL },
};

/* Writes the names of the flags set, separated by '|', into out. */
void rb_flags_string(int flags, char *out, size_t size)
{
    size_t i;
    size_t at = 0;

    if (size == 0)
        return;
    out[0] = '\0';
    for (i = 0; rb_flag_names[i].name != NULL; i++) {
        if (!(flags & rb_flag_names[i].flags))
            continue;
        at += (size_t)snprintf(out + at, at < size ? size - at : 0,
                               "%s%s", at > 0 ? "|" : "",
                               rb_flag_names[i].name);
    }
}
