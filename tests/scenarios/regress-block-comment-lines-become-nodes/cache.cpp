int Cache::Evict() {
    /*
     * The oldest entry goes first;
     *     pinned entries stay.
     */
    for (auto& entry : entries_) {
        if (entry.pinned) /* kept */
            continue;
        return Drop(entry);
    }
    return 0;
}
