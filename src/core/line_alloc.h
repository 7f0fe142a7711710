// The pooled allocator behind line records and line text buffers (one pool per thread that makes
// lines).
#pragma once

#include <cstddef>
#include <cstdint>

struct LineRec;
struct LineNote;

// Records and notes come from slabs with a free list; text buffers of each size (1..256 bytes) from
// per-size free lists carved out of large chunks, with no per-buffer header, so that a loaded line
// costs its record (40 bytes) and its buffer and nothing more. Memory is kept for reuse, never
// given back. With QV_PLAIN_ALLOC defined (sanitizer builds) every record and buffer is a plain
// new/delete, so the sanitizer sees each access.

// A zeroed record.
LineRec* AllocLineRecord();
void FreeLineRecord(LineRec* line);
// A buffer of size bytes (1..256), contents unspecified. It must be released with the same size.
uint8_t* AllocLineText(int size);
void FreeLineText(uint8_t* text, int size);
// A zeroed note, from slabs with a free list like the records.
LineNote* AllocLineNote();
void FreeLineNote(LineNote* note);

// Whether ReleaseLinePool gives back every record, buffer and note at once: not so with
// QV_PLAIN_ALLOC, where each is an allocation of its own and must be freed on its own.
bool LinePoolReleasesAtOnce();
// Gives back every slab and chunk of the thread's pool in one step: every record, buffer and note
// taken from it is gone, and the pool starts again empty. Does nothing with QV_PLAIN_ALLOC.
void ReleaseLinePool();

struct LineAllocStats {
  size_t BytesHeld = 0; // everything the allocator has taken from the system (slabs, chunks, lists)
  size_t BytesInUse = 0; // live records and buffers
  size_t LiveRecords = 0;
  size_t LiveBuffers = 0;
  size_t LiveNotes = 0;
};
LineAllocStats GetLineAllocStats();

// The pools are not shared between threads. A helper thread that makes lines for the main thread
// first gives itself a pool of its own; once the helper has finished, the thread that keeps the
// lines adopts that pool, so that the lines are freed and their memory reused as its own.
struct LinePool;
LinePool* UseOwnLinePool(); // on the helper thread; the pool lasts until it is adopted
void AdoptLinePool(LinePool* helper);
