// The pooled allocator behind line records and line text buffers.
#include "core/line_alloc.h"

#include <array>
#include <cassert>
#include <cstring>
#include <new>
#include <vector>

#include "core/line_rec.h"

static_assert(sizeof(LineRec) == 40, "the per-line memory budget counts on a 40-byte LineRec");

namespace {

constexpr int kMaxBuffer = kMaxLineLength + 1;

LineAllocStats Stats;

#ifndef QV_PLAIN_ALLOC

constexpr size_t kRecordsPerSlab = 1024;  // 40 KB slabs
constexpr size_t kChunkBytes = 64 * 1024; // text chunks

struct Pool {
  std::vector<void*> Blocks; // slabs and chunks, kept for the life of the program
  LineRec* FreeRecords = nullptr;
  LineRec* SlabNext = nullptr;
  LineRec* SlabEnd = nullptr;
  uint8_t* ChunkNext = nullptr;
  uint8_t* ChunkEnd = nullptr;
  // Free buffers by size: buffers of 8 bytes or more are chained through their first bytes;
  // smaller ones cannot hold a link and wait in a list of their own.
  std::array<uint8_t*, kMaxBuffer + 1> FreeText{};
  std::array<std::vector<uint8_t*>, 8> FreeSmall;
};

// Constant-initialised, so it is ready before any constructor of another file could need it.
constinit Pool ThePoolObject;
inline Pool& ThePool() {
  return ThePoolObject;
}

uint8_t* NextFree(const uint8_t* text) {
  uint8_t* next;
  std::memcpy(&next, text, sizeof next);
  return next;
}

#endif

} // namespace

#ifndef QV_PLAIN_ALLOC

LineRec* AllocLineRecord() {
  Pool& pool = ThePool();
  LineRec* line;
  if (pool.FreeRecords) {
    line = pool.FreeRecords;
    pool.FreeRecords = line->Next;
  } else {
    if (pool.SlabNext == pool.SlabEnd) {
      void* slab = ::operator new(kRecordsPerSlab * sizeof(LineRec));
      pool.Blocks.push_back(slab);
      Stats.BytesHeld += kRecordsPerSlab * sizeof(LineRec);
      pool.SlabNext = static_cast<LineRec*>(slab);
      pool.SlabEnd = pool.SlabNext + kRecordsPerSlab;
    }
    line = pool.SlabNext++;
  }
  ++Stats.LiveRecords;
  Stats.BytesInUse += sizeof(LineRec);
  return new (line) LineRec{};
}

void FreeLineRecord(LineRec* line) {
  if (!line) return;
  Pool& pool = ThePool();
  line->~LineRec();
  line->Next = pool.FreeRecords;
  pool.FreeRecords = line;
  --Stats.LiveRecords;
  Stats.BytesInUse -= sizeof(LineRec);
}

uint8_t* AllocLineText(int size) {
  assert(size >= 1 && size <= kMaxBuffer);
  Pool& pool = ThePool();
  uint8_t* text;
  if (size >= 8 && pool.FreeText[static_cast<size_t>(size)]) {
    text = pool.FreeText[static_cast<size_t>(size)];
    pool.FreeText[static_cast<size_t>(size)] = NextFree(text);
  } else if (size < 8 && !pool.FreeSmall[static_cast<size_t>(size)].empty()) {
    text = pool.FreeSmall[static_cast<size_t>(size)].back();
    pool.FreeSmall[static_cast<size_t>(size)].pop_back();
  } else {
    if (pool.ChunkEnd - pool.ChunkNext < size) {
      auto* chunk = static_cast<uint8_t*>(::operator new(kChunkBytes));
      pool.Blocks.push_back(chunk);
      Stats.BytesHeld += kChunkBytes;
      pool.ChunkNext = chunk;
      pool.ChunkEnd = chunk + kChunkBytes;
    }
    text = pool.ChunkNext;
    pool.ChunkNext += size;
  }
  ++Stats.LiveBuffers;
  Stats.BytesInUse += static_cast<size_t>(size);
  return text;
}

void FreeLineText(uint8_t* text, int size) {
  if (!text) return;
  assert(size >= 1 && size <= kMaxBuffer);
  Pool& pool = ThePool();
  if (size >= 8) {
    uint8_t* next = pool.FreeText[static_cast<size_t>(size)];
    std::memcpy(text, &next, sizeof next);
    pool.FreeText[static_cast<size_t>(size)] = text;
  } else {
    auto& list = pool.FreeSmall[static_cast<size_t>(size)];
    const size_t before = list.capacity();
    list.push_back(text);
    Stats.BytesHeld += (list.capacity() - before) * sizeof(uint8_t*);
  }
  --Stats.LiveBuffers;
  Stats.BytesInUse -= static_cast<size_t>(size);
}

#else // QV_PLAIN_ALLOC

LineRec* AllocLineRecord() {
  ++Stats.LiveRecords;
  Stats.BytesInUse += sizeof(LineRec);
  Stats.BytesHeld += sizeof(LineRec);
  return new LineRec{};
}

void FreeLineRecord(LineRec* line) {
  if (!line) return;
  --Stats.LiveRecords;
  Stats.BytesInUse -= sizeof(LineRec);
  Stats.BytesHeld -= sizeof(LineRec);
  delete line;
}

uint8_t* AllocLineText(int size) {
  assert(size >= 1 && size <= kMaxBuffer);
  ++Stats.LiveBuffers;
  Stats.BytesInUse += static_cast<size_t>(size);
  Stats.BytesHeld += static_cast<size_t>(size);
  return new uint8_t[static_cast<size_t>(size)];
}

void FreeLineText(uint8_t* text, int size) {
  if (!text) return;
  --Stats.LiveBuffers;
  Stats.BytesInUse -= static_cast<size_t>(size);
  Stats.BytesHeld -= static_cast<size_t>(size);
  delete[] text;
}

#endif

LineAllocStats GetLineAllocStats() {
  return Stats;
}
