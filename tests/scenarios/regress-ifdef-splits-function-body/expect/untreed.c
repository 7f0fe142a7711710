/* Lowers the pool's free count and returns the new count as the slot, so 3 free gives slot 2, or
   returns -1 when none is free; POOL_LOCKED puts a lock around this. */
int pool_take(struct pool *p)
{
    int slot = -1;
#ifdef POOL_LOCKED
    lock(p);
#endif
    if (p->free > 0)
        slot = --p->free;
#ifdef POOL_LOCKED
    unlock(p);
#endif
    return slot;
}
