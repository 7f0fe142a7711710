// The pooled allocator behind line records and line text buffers.
#include "core/line_alloc.h"

#include <array>
#include <cassert>
#include <cstring>
#include <new>
#include <vector>

#include "core/line_rec.h"

// Hands out line records, notes and text buffers from a pool that the calling thread reaches
// through CurrentPool. A request is met first from what was freed earlier, then from the unused
// end of the current slab or chunk, and last from a new block taken from the system. Freed pieces
// go back to the pool's free lists, while the blocks stay in Blocks until ReleaseLinePool. A
// helper thread calls UseOwnLinePool before it makes lines, and the thread that keeps them later
// merges that pool with AdoptLinePool. With QV_PLAIN_ALLOC the same functions use plain new and
// delete, and a pool holds just its counters.
static_assert(sizeof(LineRec) == 40, "the per-line memory budget counts on a 40-byte LineRec");

namespace {

// The length byte and up to 255 characters: 256 bytes.
constexpr int kMaxBuffer = kMaxLineLength + 1;

} // namespace

#ifndef QV_PLAIN_ALLOC

namespace {
constexpr size_t kRecordsPerSlab = 1024;  // 40 KB slabs
constexpr size_t kNotesPerSlab = 4096;    // 64 KB slabs
constexpr size_t kChunkBytes = 64 * 1024; // text chunks
} // namespace

struct LinePool {
  std::vector<void*> Blocks; // slabs and chunks, kept for the life of the program
  // Freed records, chained through their own Next, so the list costs no extra memory.
  LineRec* FreeRecords = nullptr;
  LineRec* SlabNext = nullptr;
  LineRec* SlabEnd = nullptr;
  LineNote* FreeNotes = nullptr;
  LineNote* NoteSlabNext = nullptr;
  LineNote* NoteSlabEnd = nullptr;
  uint8_t* ChunkNext = nullptr;
  uint8_t* ChunkEnd = nullptr;
  // Free buffers by size: buffers of 8 bytes or more are chained through their first bytes;
  // smaller ones cannot hold a link and wait in a list of their own.
  std::array<uint8_t*, kMaxBuffer + 1> FreeText{};
  std::array<std::vector<uint8_t*>, 8> FreeSmall;
  LineAllocStats Stats;
};

#else

struct LinePool {
  LineAllocStats Stats;
};

#endif

namespace {

// Constant-initialised, so it is ready before any constructor of another file could need it.
constinit LinePool MainPool;
// Each thread starts on MainPool, and nothing here locks it; that is why a helper thread has to
// switch pools before its first allocation.
constinit thread_local LinePool* CurrentPool = &MainPool;

inline LinePool& ThePool() {
  return *CurrentPool;
}

#ifndef QV_PLAIN_ALLOC

// Copied bytewise because text buffers are packed without alignment: after a 13-byte buffer at the
// start of a chunk, the next one begins at offset 13, where a pointer may not be read directly.
uint8_t* NextFree(const uint8_t* text) {
  uint8_t* next;
  std::memcpy(&next, text, sizeof next);
  return next;
}

// The link overwrites the first bytes of the text, so size has to be at least 8.
void PushFreeText(LinePool& pool, uint8_t* text, int size) {
  uint8_t* next = pool.FreeText[static_cast<size_t>(size)];
  std::memcpy(text, &next, sizeof next);
  pool.FreeText[static_cast<size_t>(size)] = text;
}

#endif

void AddStats(LineAllocStats& into, const LineAllocStats& from) {
  into.BytesHeld += from.BytesHeld;
  into.BytesInUse += from.BytesInUse;
  into.LiveRecords += from.LiveRecords;
  into.LiveBuffers += from.LiveBuffers;
  into.LiveNotes += from.LiveNotes;
}

} // namespace

#ifndef QV_PLAIN_ALLOC

LineRec* AllocLineRecord() {
  LinePool& pool = ThePool();
  LineRec* line;
  if (pool.FreeRecords) {
    line = pool.FreeRecords;
    pool.FreeRecords = line->Next;
  } else {
    if (pool.SlabNext == pool.SlabEnd) {
      void* slab = ::operator new(kRecordsPerSlab * sizeof(LineRec));
      pool.Blocks.push_back(slab);
      pool.Stats.BytesHeld += kRecordsPerSlab * sizeof(LineRec);
      pool.SlabNext = static_cast<LineRec*>(slab);
      pool.SlabEnd = pool.SlabNext + kRecordsPerSlab;
    }
    line = pool.SlabNext++;
  }
  ++pool.Stats.LiveRecords;
  pool.Stats.BytesInUse += sizeof(LineRec);
  // A reused record still holds its old fields; constructing it anew resets them.
  return new (line) LineRec{};
}

// Takes back the record alone. Its Text and Notes have to be freed or handed on separately, since
// reuse wipes the pointers to them.
void FreeLineRecord(LineRec* line) {
  if (!line) return;
  LinePool& pool = ThePool();
  line->~LineRec();
  line->Next = pool.FreeRecords;
  pool.FreeRecords = line;
  --pool.Stats.LiveRecords;
  pool.Stats.BytesInUse -= sizeof(LineRec);
}

LineNote* AllocLineNote() {
  LinePool& pool = ThePool();
  LineNote* note;
  if (pool.FreeNotes) {
    note = pool.FreeNotes;
    pool.FreeNotes = note->Next;
  } else {
    if (pool.NoteSlabNext == pool.NoteSlabEnd) {
      void* slab = ::operator new(kNotesPerSlab * sizeof(LineNote));
      pool.Blocks.push_back(slab);
      pool.Stats.BytesHeld += kNotesPerSlab * sizeof(LineNote);
      pool.NoteSlabNext = static_cast<LineNote*>(slab);
      pool.NoteSlabEnd = pool.NoteSlabNext + kNotesPerSlab;
    }
    note = pool.NoteSlabNext++;
  }
  ++pool.Stats.LiveNotes;
  pool.Stats.BytesInUse += sizeof(LineNote);
  return new (note) LineNote{};
}

void FreeLineNote(LineNote* note) {
  if (!note) return;
  LinePool& pool = ThePool();
  note->~LineNote();
  note->Next = pool.FreeNotes;
  pool.FreeNotes = note;
  --pool.Stats.LiveNotes;
  pool.Stats.BytesInUse -= sizeof(LineNote);
}

// Sizes are matched exactly, with no rounding or splitting: a freed 20-byte buffer serves later
// 20-byte requests and no others.
uint8_t* AllocLineText(int size) {
  assert(size >= 1 && size <= kMaxBuffer);
  LinePool& pool = ThePool();
  uint8_t* text;
  if (size >= 8 && pool.FreeText[static_cast<size_t>(size)]) {
    text = pool.FreeText[static_cast<size_t>(size)];
    pool.FreeText[static_cast<size_t>(size)] = NextFree(text);
  } else if (size < 8 && !pool.FreeSmall[static_cast<size_t>(size)].empty()) {
    text = pool.FreeSmall[static_cast<size_t>(size)].back();
    pool.FreeSmall[static_cast<size_t>(size)].pop_back();
  } else {
    // A remainder too small for the request is given up: with 10 bytes left and 40 wanted, a new
    // chunk starts and those 10 stay unused.
    if (pool.ChunkEnd - pool.ChunkNext < size) {
      auto* chunk = static_cast<uint8_t*>(::operator new(kChunkBytes));
      pool.Blocks.push_back(chunk);
      pool.Stats.BytesHeld += kChunkBytes;
      pool.ChunkNext = chunk;
      pool.ChunkEnd = chunk + kChunkBytes;
    }
    text = pool.ChunkNext;
    pool.ChunkNext += size;
  }
  ++pool.Stats.LiveBuffers;
  pool.Stats.BytesInUse += static_cast<size_t>(size);
  return text;
}

// No header records the size, so the caller's value picks the list. Too large a value would later
// hand the buffer out as longer than it is, and writes would run into its neighbour.
void FreeLineText(uint8_t* text, int size) {
  if (!text) return;
  assert(size >= 1 && size <= kMaxBuffer);
  LinePool& pool = ThePool();
  if (size >= 8) {
    PushFreeText(pool, text, size);
  } else {
    auto& list = pool.FreeSmall[static_cast<size_t>(size)];
    const size_t before = list.capacity();
    list.push_back(text);
    // The list's own storage counts as held memory, so its growth is added.
    pool.Stats.BytesHeld += (list.capacity() - before) * sizeof(uint8_t*);
  }
  --pool.Stats.LiveBuffers;
  pool.Stats.BytesInUse -= static_cast<size_t>(size);
}

// What is left of the helper's last slab and chunk stays unused: at most one of each.
void AdoptLinePool(LinePool* helper) {
  if (!helper) return;
  LinePool& pool = ThePool();
  // The blocks change owner without moving, so pointers to the helper's live lines and text stay
  // valid.
  pool.Blocks.insert(pool.Blocks.end(), helper->Blocks.begin(), helper->Blocks.end());
  while (LineRec* line = helper->FreeRecords) {
    helper->FreeRecords = line->Next;
    line->Next = pool.FreeRecords;
    pool.FreeRecords = line;
  }
  while (LineNote* note = helper->FreeNotes) {
    helper->FreeNotes = note->Next;
    note->Next = pool.FreeNotes;
    pool.FreeNotes = note;
  }
  for (int size = 8; size <= kMaxBuffer; ++size)
    while (uint8_t* text = helper->FreeText[static_cast<size_t>(size)]) {
      // The link has to be read first, because PushFreeText overwrites it in the buffer.
      helper->FreeText[static_cast<size_t>(size)] = NextFree(text);
      PushFreeText(pool, text, size);
    }
  for (size_t size = 1; size < 8; ++size) {
    auto& list = pool.FreeSmall[size];
    list.insert(list.end(), helper->FreeSmall[size].begin(), helper->FreeSmall[size].end());
  }
  // The helper's live pieces are counted here from now on, so freeing them on this thread keeps
  // the totals balanced.
  AddStats(pool.Stats, helper->Stats);
  // The helper thread's CurrentPool still points at this pool, so that thread may make or free no
  // more lines.
  delete helper;
}

bool LinePoolReleasesAtOnce() {
  return true;
}

void ReleaseLinePool() {
  LinePool& pool = ThePool();
  for (void* block : pool.Blocks)
    ::operator delete(block);
  // Resets the free lists and slab positions too, which would otherwise point into the released
  // blocks.
  pool = LinePool{};
}

#else // QV_PLAIN_ALLOC

// Each record is its own allocation, so BytesHeld rises and falls together with BytesInUse.
LineRec* AllocLineRecord() {
  LineAllocStats& stats = ThePool().Stats;
  ++stats.LiveRecords;
  stats.BytesInUse += sizeof(LineRec);
  stats.BytesHeld += sizeof(LineRec);
  return new LineRec{};
}

void FreeLineRecord(LineRec* line) {
  if (!line) return;
  LineAllocStats& stats = ThePool().Stats;
  --stats.LiveRecords;
  stats.BytesInUse -= sizeof(LineRec);
  stats.BytesHeld -= sizeof(LineRec);
  delete line;
}

LineNote* AllocLineNote() {
  LineAllocStats& stats = ThePool().Stats;
  ++stats.LiveNotes;
  stats.BytesInUse += sizeof(LineNote);
  stats.BytesHeld += sizeof(LineNote);
  return new LineNote{};
}

void FreeLineNote(LineNote* note) {
  if (!note) return;
  LineAllocStats& stats = ThePool().Stats;
  --stats.LiveNotes;
  stats.BytesInUse -= sizeof(LineNote);
  stats.BytesHeld -= sizeof(LineNote);
  delete note;
}

uint8_t* AllocLineText(int size) {
  assert(size >= 1 && size <= kMaxBuffer);
  LineAllocStats& stats = ThePool().Stats;
  ++stats.LiveBuffers;
  stats.BytesInUse += static_cast<size_t>(size);
  stats.BytesHeld += static_cast<size_t>(size);
  return new uint8_t[static_cast<size_t>(size)];
}

void FreeLineText(uint8_t* text, int size) {
  if (!text) return;
  LineAllocStats& stats = ThePool().Stats;
  --stats.LiveBuffers;
  stats.BytesInUse -= static_cast<size_t>(size);
  stats.BytesHeld -= static_cast<size_t>(size);
  delete[] text;
}

// Nothing has to be moved, as the allocations belong to no pool; only the counts are merged.
void AdoptLinePool(LinePool* helper) {
  if (!helper) return;
  AddStats(ThePool().Stats, helper->Stats);
  delete helper;
}

bool LinePoolReleasesAtOnce() {
  return false;
}

// The pool keeps no list of its allocations here, so it has nothing to release them by.
void ReleaseLinePool() {}

#endif

// Affects the calling thread alone. The returned pointer has to reach the adopting thread, which
// cannot see this thread's CurrentPool.
LinePool* UseOwnLinePool() {
  CurrentPool = new LinePool;
  return CurrentPool;
}

// Covers the calling thread's pool; a helper's figures join it on adoption.
LineAllocStats GetLineAllocStats() {
  return ThePool().Stats;
}
