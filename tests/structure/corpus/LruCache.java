/*
 * LruCache.java - a least-recently-used cache with a size limit and
 * optional expiry.
 */
package org.example.cache;

import java.time.Clock;
import java.time.Duration;
import java.util.HashMap;
import java.util.Map;
import java.util.Objects;
import java.util.Optional;
import java.util.function.Function;

/**
 * Keeps at most {@code capacity} entries; the one used longest ago goes
 * first when a new one arrives.
 *
 * @param <K> the key type
 * @param <V> the value type
 */
public final class LruCache<K, V> {

    /** A node of the use list, most recent at the head. */
    private static final class Node<K, V> {
        final K key;
        V value;
        long storedAt;
        Node<K, V> prev;
        Node<K, V> next;

        Node(K key, V value, long storedAt) {
            this.key = key;
            this.value = value;
            this.storedAt = storedAt;
        }
    }

    private final int capacity;
    private final Duration maxAge;
    private final Clock clock;
    private final Map<K, Node<K, V>> index = new HashMap<>();
    private Node<K, V> head;
    private Node<K, V> tail;
    private long hits;
    private long misses;

    public LruCache(int capacity) {
        this(capacity, Duration.ZERO, Clock.systemUTC());
    }

    public LruCache(int capacity, Duration maxAge,
                    Clock clock) {
        if (capacity < 1) {
            throw new IllegalArgumentException(
                "capacity must be positive: " + capacity);
        }
        this.capacity = capacity;
        this.maxAge = Objects.requireNonNull(maxAge);
        this.clock = Objects.requireNonNull(clock);
    }

    /**
     * Returns the value for the key and marks it as used.
     */
    public Optional<V> get(K key) {
        Node<K, V> node = index.get(key);
        if (node == null || expired(node)) {
            misses++;
            if (node != null) {
                unlink(node);
                index.remove(key);
            }
            return Optional.empty();
        }
        hits++;
        moveToHead(node);
        return Optional.of(node.value);
    }

    public V computeIfAbsent(K key, Function<? super K, ? extends V> loader) {
        return get(key).orElseGet(() -> {
            V value = loader.apply(key);
            put(key, value);
            return value;
        });
    }

    public void put(K key, V value) {
        Node<K, V> node = index.get(key);
        if (node != null) {
            node.value = value;
            node.storedAt = clock.millis();
            moveToHead(node);
            return;
        }
        node = new Node<>(key, value, clock.millis());
        index.put(key, node);
        linkAtHead(node);
        if (index.size() > capacity) {
            // the tail is the entry used longest ago
            Node<K, V> eldest = tail;
            unlink(eldest);
            index.remove(eldest.key);
        }
    }

    public boolean remove(K key) {
        Node<K, V> node = index.remove(key);
        if (node == null) {
            return false;
        }
        unlink(node);
        return true;
    }

    public int size() {
        return index.size();
    }

    public double hitRatio() {
        long total = hits + misses;
        return total == 0 ? 0.0 : (double) hits / total;
    }

    private boolean expired(Node<K, V> node) {
        if (maxAge.isZero()) {
            return false;
        }
        return clock.millis() - node.storedAt > maxAge.toMillis();
    }

    private void moveToHead(Node<K, V> node) {
        if (node == head) {
            return;
        }
        unlink(node);
        linkAtHead(node);
    }

    private void linkAtHead(Node<K, V> node) {
        node.prev = null;
        node.next = head;
        if (head != null) {
            head.prev = node;
        }
        head = node;
        if (tail == null) {
            tail = node;
        }
    }

    private void unlink(Node<K, V> node) {
        if (node.prev != null) {
            node.prev.next = node.next;
        } else {
            head = node.next;
        }
        if (node.next != null) {
            node.next.prev = node.prev;
        } else {
            tail = node.prev;
        }
        node.prev = node.next = null;
    }

    @Override
    public String toString() {
        StringBuilder out = new StringBuilder("LruCache[");
        for (Node<K, V> n = head; n != null; n = n.next) {
            out.append(n.key).append('=').append(n.value);
            if (n.next != null) {
                out.append(", ");
            }
        }
        return out.append(']').toString();
    }

    /**
     * Counts of what the cache did since it was made.
     *
     * <p>Read with {@link #stats()}; the counts only grow.
     */
    public static final class Stats {
        private long hits;
        private long misses;
        private long evictions;

        public long hits() {
            return hits;
        }

        public long misses() {
            return misses;
        }

        public double hitRate() {
            long total = hits + misses;
            return total == 0 ? 0.0 : (double) hits / total;
        }

        @Override
        public String toString() {
            return String.format("hits=%d misses=%d evictions=%d rate=%.2f",
                                 hits, misses, evictions, hitRate());
        }
    }

    /**
     * Loads every key of {@code keys} that is not cached yet, in one call
     * of {@code bulkLoader}, and returns the values of all of them.
     */
    public Map<K, V> getAll(Iterable<? extends K> keys,
                            Function<? super java.util.Set<K>,
                                     ? extends Map<K, V>> bulkLoader) {
        Map<K, V> found = new HashMap<>();
        java.util.Set<K> missing = new java.util.LinkedHashSet<>();
        for (K key : keys) {
            Optional<V> cached = get(key);
            if (cached.isPresent()) {
                found.put(key, cached.get());
            } else {
                missing.add(key);
            }
        }
        if (!missing.isEmpty()) {
            Map<K, V> loaded = Objects.requireNonNull(
                    bulkLoader.apply(missing),
                    "the bulk loader returned null");
            loaded.forEach((key, value) -> {
                put(key, value);
                found.put(key, value);
            });
        }
        return found;
    }

    /** Removes the entries whose key the filter accepts. */
    public int removeIf(java.util.function.Predicate<? super K> filter) {
        int removed = 0;
        Node<K, V> n = head;
        while (n != null) {
            Node<K, V> next = n.next;
            if (filter.test(n.key)) {
                unlink(n);
                index.remove(n.key);
                removed++;
            }
            n = next;
        }
        return removed;
    }

    /** A snapshot of the keys, most recently used first. */
    public java.util.List<K> keys() {
        java.util.List<K> out = new java.util.ArrayList<>(index.size());
        for (Node<K, V> n = head; n != null; n = n.next) {
            out.add(n.key);
        }
        return java.util.Collections.unmodifiableList(out);
    }

    /** Builds caches with a fluent set of options. */
    public static final class Builder<K, V> {
        private int capacity = 100;
        private Duration ttl = Duration.ZERO;
        private Clock clock = Clock.systemUTC();

        public Builder<K, V> capacity(int value) {
            if (value <= 0) {
                throw new IllegalArgumentException(
                        "capacity must be positive: " + value);
            }
            capacity = value;
            return this;
        }

        public Builder<K, V> expireAfter(Duration value) {
            ttl = Objects.requireNonNull(value);
            return this;
        }

        Builder<K, V> clock(Clock value) {
            clock = value;
            return this;
        }

        public LruCache<K, V> build() {
            return new LruCache<>(capacity, ttl, clock);
        }
    }

    enum Policy {
        STRICT,
        LENIENT;

        boolean allowsStale() {
            switch (this) {
                case STRICT:
                    return false;
                case LENIENT:
                default:
                    return true;
            }
        }
    }
}
