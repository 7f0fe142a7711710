package shop;

import java.util.ArrayList;
import java.util.List;

/**
 * Orders waiting to be packed, oldest first.
 */
public class Queue {
    private final List<String> orders = new ArrayList<>();

    public void add(String order) {
        if (order == null) {
            throw new IllegalArgumentException("no order");
        }
        orders.add(order);
    }

    /* Takes the oldest order, or null when none waits. */
    public String next() {
        if (orders.isEmpty()) {
            return null;
        }
        return orders.remove(0);
    }
}
