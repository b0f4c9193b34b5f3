#pragma once

// Host pointers and handles made, measured, copied, grown and freed through
// the host memory manager. Every host failure throws a TracedException of
// type "bad_alloc" whose message names the operation.

#include "host/gsroot/MemoryManager.h"

#include <cstdint>

namespace orvanta {

/// A new host pointer of size bytes. Throws "orvanta::allocatePtr".
GSPtr allocatePtr(std::int32_t size);
/// Grows or shrinks the pointer in the variable to size bytes keeping the
/// smaller of both sizes' bytes; a null variable is allocated, the same size
/// does nothing. The variable is unchanged when it throws.
void resizePtr(GSPtr& pointer, std::int32_t size);
/// A new pointer holding a copy of all bytes of pointer; null gives null.
GSPtr clonePtr(GSConstPtr pointer);
/// The size of a pointer in bytes; 0 for null. Throws "orvanta::getPtrSize".
std::int32_t getPtrSize(GSConstPtr pointer);
/// Frees the pointer in the variable and nulls it; null does nothing.
/// Throws "orvanta::disposePtr".
void disposePtr(GSPtr& pointer);
/// Frees the pointer the variable points to and nulls it; a null variable or
/// null pointer does nothing. Throws "orvanta::disposePtr".
void disposePtr(GSPtr* pointer);

/// A new host handle of size bytes. Throws "orvanta::allocateHandle".
GSHandle allocateHandle(std::int32_t size);
/// Marks the start of a direct use of a handle's bytes (nothing on this platform).
void lockHandle(GSHandle handle);
/// Marks the end of a direct use of a handle's bytes (nothing on this platform).
void unlockHandle(GSHandle handle);
/// A new handle holding a copy of the bytes; an empty handle gives null.
/// Throws "orvanta::cloneHandle".
GSHandle cloneHandle(GSHandle handle);
/// Grows or shrinks the handle in the variable to size bytes keeping the
/// smaller of both sizes' bytes; a null variable is allocated, the same size
/// does nothing. The variable is unchanged when it throws.
void resizeHandle(GSHandle& handle, std::int32_t size);
/// The size of a handle's block; 0 when empty. Throws "orvanta::getHandleSize".
std::int32_t getHandleSize(GSHandle handle);
/// Frees the handle in the variable and nulls it; null does nothing.
/// Throws "orvanta::disposeHandle".
void disposeHandle(GSHandle& handle);

/// Copies count bytes and answers destination. Zero bytes do nothing; a null
/// destination or source with a non-zero count throws "orvanta::copyMemory".
void* copyMemory(void* destination, const void* source, std::int32_t count);
/// Fills count bytes with 0.
void clearMemory(void* address, std::int32_t count);

/// Makes the variable a new handle holding the first count bytes of pointer
/// (0: all of it); a null pointer gives an empty 0-byte handle. A count beyond
/// the pointer throws "orvanta::ptrToHandle-A", a host failure "orvanta::ptrToHandle-B".
void ptrToHandle(GSConstPtr pointer, GSHandle* handle, std::int32_t count);
/// Makes the variable a new handle holding a copy of source (an empty source
/// gives a 0-byte handle). A null variable throws "orvanta::handleToHandle-A",
/// a host failure "orvanta::handleToHandle-B".
void handleToHandle(GSHandle source, GSHandle* handle);
/// Appends the bytes of source to destination. Throws "orvanta::handleAndHandle".
void handleAndHandle(GSHandle source, GSHandle destination);
/// Appends count bytes of pointer to the handle; count 0 or less does nothing.
/// A count beyond the pointer throws "orvanta::ptrAndHandle-A", a host failure
/// "orvanta::ptrAndHandle-B".
void ptrAndHandle(GSConstPtr pointer, GSHandle* handle, std::int32_t count);

/// The host's last memory error code.
std::int32_t getMemoryError();

/// Reverses the 2 bytes at value in place.
void swapBytes2(void* value);
/// Reverses the 4 bytes at value in place.
void swapBytes4(void* value);
/// Reverses the 8 bytes at value in place.
void swapBytes8(void* value);

}  // namespace orvanta
