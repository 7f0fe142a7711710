// Package ratelimit hands out tokens from per-key buckets that refill at
// a steady rate.
package ratelimit

import (
	"encoding/json"
	"errors"
	"fmt"
	"math"
	"net"
	"net/http"
	"strconv"
	"strings"
	"sync"
	"time"
)

// ErrClosed is returned by Wait after Close.
var ErrClosed = errors.New("ratelimit: limiter closed")

/*
Bucket holds up to Burst tokens and gains Rate tokens a second. The
zero value is not usable; make one with NewLimiter.
*/
type bucket struct {
	tokens float64
	last   time.Time
}

// Limiter is safe for use by several goroutines.
type Limiter struct {
	mu      sync.Mutex
	rate    float64
	burst   float64
	buckets map[string]*bucket
	now     func() time.Time
	closed  chan struct{}
}

// Option changes a limiter as it is made.
type Option func(*Limiter)

// WithClock makes the limiter read the time from now, for tests.
func WithClock(now func() time.Time) Option {
	return func(l *Limiter) {
		l.now = now
	}
}

// NewLimiter makes a limiter of rate tokens a second with room for
// burst tokens.
func NewLimiter(rate float64, burst int,
	opts ...Option) *Limiter {
	l := &Limiter{
		rate:    rate,
		burst:   float64(burst),
		buckets: make(map[string]*bucket),
		now:     time.Now,
		closed:  make(chan struct{}),
	}
	for _, opt := range opts {
		opt(l)
	}
	return l
}

func (l *Limiter) refill(b *bucket, now time.Time) {
	elapsed := now.Sub(b.last).Seconds()
	if elapsed <= 0 {
		return
	}
	b.tokens += elapsed * l.rate
	if b.tokens > l.burst {
		b.tokens = l.burst
	}
	b.last = now
}

// Allow takes a token for key if one is there.
func (l *Limiter) Allow(key string) bool {
	l.mu.Lock()
	defer l.mu.Unlock()
	now := l.now()
	b, ok := l.buckets[key]
	if !ok {
		b = &bucket{tokens: l.burst, last: now}
		l.buckets[key] = b
	}
	l.refill(b, now)
	if b.tokens < 1 {
		return false
	}
	b.tokens--
	return true
}

// Wait blocks until a token for key is there or the limiter closes.
func (l *Limiter) Wait(key string) error {
	for {
		if l.Allow(key) {
			return nil
		}
		delay := time.Duration(float64(time.Second) /
			l.rate)
		select {
		case <-l.closed:
			return ErrClosed
		case <-time.After(delay):
			// try again
		}
	}
}

// Forget drops the buckets that have been full for longer than idle, so
// that keys seen once do not stay for ever.
func (l *Limiter) Forget(idle time.Duration) int {
	l.mu.Lock()
	defer l.mu.Unlock()
	now := l.now()
	dropped := 0
	for key, b := range l.buckets {
		l.refill(b, now)
		if b.tokens >= l.burst &&
			now.Sub(b.last) > idle {
			delete(l.buckets, key)
			dropped++
		}
	}
	return dropped
}

// Close wakes every waiter with ErrClosed.
func (l *Limiter) Close() {
	l.mu.Lock()
	defer l.mu.Unlock()
	select {
	case <-l.closed:
	default:
		close(l.closed)
	}
}

// Stats reports the keys and the tokens each has now.
func (l *Limiter) Stats() map[string]float64 {
	l.mu.Lock()
	defer l.mu.Unlock()
	out := make(map[string]float64, len(l.buckets))
	for key, b := range l.buckets {
		out[key] = b.tokens
	}
	return out
}

func describe(ok bool) string {
	switch {
	case ok:
		return "allowed"
	default:
		return "refused"
	}
}

// Middleware wraps an HTTP handler so that each client address is
// limited; refused requests get 429 and a Retry-After header.
func (l *Limiter) Middleware(next http.Handler) http.Handler {
	return http.HandlerFunc(func(w http.ResponseWriter, r *http.Request) {
		key := clientKey(r)
		if !l.Allow(key) {
			w.Header().Set("Retry-After",
				strconv.Itoa(int(math.Ceil(1/l.rate))))
			http.Error(w, http.StatusText(http.StatusTooManyRequests),
				http.StatusTooManyRequests)
			return
		}
		next.ServeHTTP(w, r)
	})
}

// clientKey is the first address of X-Forwarded-For when a proxy set
// it, the remote address otherwise.
func clientKey(r *http.Request) string {
	if forwarded := r.Header.Get("X-Forwarded-For"); forwarded != "" {
		first, _, _ := strings.Cut(forwarded, ",")
		return strings.TrimSpace(first)
	}
	host, _, err := net.SplitHostPort(r.RemoteAddr)
	if err != nil {
		return r.RemoteAddr
	}
	return host
}

// sweep drops the buckets that have been full for longer than idle, so
// that one-off clients do not keep memory forever.
func (l *Limiter) sweep(idle time.Duration) {
	ticker := time.NewTicker(idle / 2)
	defer ticker.Stop()
	for {
		select {
		case <-l.closed:
			return
		case now := <-ticker.C:
			l.mu.Lock()
			for key, b := range l.buckets {
				full := b.tokens+l.rate*now.Sub(b.last).Seconds() >=
					l.burst
				if full && now.Sub(b.last) > idle {
					delete(l.buckets, key)
				}
			}
			l.mu.Unlock()
		}
	}
}

type config struct {
	Rate  float64       `json:"rate"`
	Burst int           `json:"burst"`
	Idle  time.Duration `json:"idle"`
}

// FromJSON builds a limiter from a configuration such as
//
//	{"rate": 5, "burst": 10, "idle": 600000000000}
func FromJSON(data []byte) (*Limiter, error) {
	var c config
	if err := json.Unmarshal(data, &c); err != nil {
		return nil, fmt.Errorf("ratelimit: reading configuration: %w",
			err)
	}
	switch {
	case c.Rate <= 0:
		return nil, errors.New("ratelimit: rate must be above 0")
	case c.Burst < 1:
		c.Burst = 1
		fallthrough
	default:
		l := NewLimiter(c.Rate, c.Burst)
		if c.Idle > 0 {
			go l.sweep(c.Idle)
		}
		return l, nil
	}
}
