// The pooled allocator behind line records and line text buffers.
#include "core/line_alloc.h"

#include <array>
#include <cassert>
#include <new>
#include <vector>

#include "core/line_rec.h"

static_assert(sizeof(LineRec) == 40, "the per-line memory budget counts on a 40-byte LineRec");

namespace {

constexpr int kMaxBuffer = kMaxLineLength + 1;

LineAllocStats Stats;

#ifndef QV_PLAIN_ALLOC

constexpr size_t kRecordsPerSlab = 1024;    // 40 KB slabs
constexpr size_t kChunkBytes = 64 * 1024;   // text chunks

struct Pool {
  std::vector<void*> Blocks; // slabs and chunks, kept for the life of the program
  LineRec* FreeRecords = nullptr;
  LineRec* SlabNext = nullptr;
  LineRec* SlabEnd = nullptr;
  uint8_t* ChunkNext = nullptr;
  uint8_t* ChunkEnd = nullptr;
  std::array<std::vector<uint8_t*>, kMaxBuffer + 1> FreeText; // by size
};

Pool& ThePool() {
  static Pool pool;
  return pool;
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
  auto& list = pool.FreeText[size];
  if (!list.empty()) {
    text = list.back();
    list.pop_back();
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
  auto& list = pool.FreeText[size];
  const size_t before = list.capacity();
  list.push_back(text);
  if (list.capacity() != before) {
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

LineAllocStats GetLineAllocStats() { return Stats; }
