#pragma once

#include <cstddef>

// A block of memory handed out by the resource library; the receiver releases it.
struct MHHandleRecord;
using MHHandle = MHHandleRecord*;

// A handle to a copy of the bytes; nullptr only when the memory cannot be had.
MHHandle MHNewHandle (const void* bytes, std::size_t size);
// Size in bytes; 0 for nullptr.
std::size_t MHGetHandleSize (MHHandle handle);
// The bytes; nullptr for nullptr.
const void* MHGetPointer (MHHandle handle);
// Releases the handle; nullptr is ignored.
void MHKillHandle (MHHandle handle);
