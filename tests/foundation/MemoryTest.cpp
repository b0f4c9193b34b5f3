/*
 * Tests the memory layer over the host memory manager and the owning containers built on it.
 * Pointers and handles are allocated zero-filled, sized, resized, cloned, converted, appended and
 * disposed, and the dispose calls null the caller's variable. Argument checks and refused host
 * allocations throw TracedException of type "bad_alloc" whose message names the operation; the
 * conversion functions tell argument checks ("-A") from refusals ("-B"). Failures are injected
 * through GS::MemoryManager and reset after each use. MemoryBlock owns one handle; Vector, List,
 * Map and ApplicationMap own their pointed-to items, delete them and clone them on copy.
 */
#include "foundation/Memory.h"

#include "foundation/Containers.h"
#include "foundation/MemoryBlock.h"
#include "foundation/String.h"
#include "foundation/TracedException.h"
#include "support/MemoryLeakCheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace orvanta;

namespace {

class MemoryTest : public MemoryLeakTest {};

// Runs action and answers the message of the "bad_alloc" it throws ("" when none).
std::string badAllocMessage(const std::function<void()>& action)
{
    try {
        action();
    } catch (const TracedException& exception) {
        EXPECT_STREQ(exception.getType().cStr(), "bad_alloc");
        return exception.getMessage().cStr();
    }
    return "";
}

// Fills a block with 0, 1, 2, ...
void fillSequence(char* bytes, std::int32_t count)
{
    for (std::int32_t index = 0; index < count; ++index) {
        bytes[index] = static_cast<char>(index);
    }
}

TEST_F(MemoryTest, PointersAreMadeMeasuredAndFreed)
{
    GSPtr pointer = allocatePtr(8);
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(getPtrSize(pointer), 8);
    for (int index = 0; index < 8; ++index) {
        EXPECT_EQ(pointer[index], 0) << "new blocks are zero-filled";
    }
    // disposePtr takes the variable by reference and nulls it, so disposing it again does nothing;
    // a null variable address is also accepted.
    disposePtr(pointer);
    EXPECT_EQ(pointer, nullptr);
    EXPECT_EQ(getPtrSize(nullptr), 0);
    disposePtr(pointer);  // null: nothing
    disposePtr(static_cast<GSPtr*>(nullptr));
}

TEST_F(MemoryTest, ResizePtrKeepsTheSmallerSize)
{
    GSPtr pointer = nullptr;
    resizePtr(pointer, 4);  // a null variable is allocated
    fillSequence(pointer, 4);
    // Growing keeps the first four bytes and zero-fills the two new ones.
    resizePtr(pointer, 6);
    EXPECT_EQ(getPtrSize(pointer), 6);
    EXPECT_EQ(std::memcmp(pointer, "\0\1\2\3\0\0", 6), 0);
    // Shrinking keeps the leading bytes.
    resizePtr(pointer, 2);
    EXPECT_EQ(getPtrSize(pointer), 2);
    EXPECT_EQ(std::memcmp(pointer, "\0\1", 2), 0);
    GSPtr same = pointer;
    // Resizing to the current size keeps the block at the same address.
    resizePtr(pointer, 2);
    EXPECT_EQ(pointer, same);
    GSPtr copy = clonePtr(pointer);
    EXPECT_EQ(getPtrSize(copy), 2);
    EXPECT_EQ(std::memcmp(copy, pointer, 2), 0);
    // Cloning null gives null, not an empty block.
    EXPECT_EQ(clonePtr(nullptr), nullptr);
    disposePtr(copy);
    disposePtr(pointer);
}

TEST_F(MemoryTest, HandlesAreMadeMeasuredCopiedAndFreed)
{
    GSHandle handle = allocateHandle(4);
    EXPECT_EQ(getHandleSize(handle), 4);
    // *handle is the master pointer, that is, the bytes themselves.
    fillSequence(*handle, 4);
    lockHandle(handle);
    unlockHandle(handle);
    GSHandle copy = cloneHandle(handle);
    EXPECT_EQ(getHandleSize(copy), 4);
    EXPECT_EQ(std::memcmp(*copy, *handle, 4), 0);
    // A null handle clones to null and measures 0.
    EXPECT_EQ(cloneHandle(nullptr), nullptr);
    EXPECT_EQ(getHandleSize(nullptr), 0);
    // As with pointers, growing keeps the old bytes and zero-fills the rest.
    resizeHandle(copy, 6);
    EXPECT_EQ(std::memcmp(*copy, "\0\1\2\3\0\0", 6), 0);
    resizeHandle(copy, 1);
    EXPECT_EQ(getHandleSize(copy), 1);
    GSHandle fresh = nullptr;
    // A null handle variable is allocated at the requested size.
    resizeHandle(fresh, 3);
    EXPECT_EQ(getHandleSize(fresh), 3);
    disposeHandle(fresh);
    disposeHandle(copy);
    disposeHandle(handle);
    EXPECT_EQ(handle, nullptr);
    disposeHandle(handle);
}

TEST_F(MemoryTest, HandleWithNullMasterPointerCountsAsEmpty)
{
    // A handle whose master pointer is null counts as empty: size 0 and clone null, yet
    // handleToHandle still makes a real handle of size 0.
    char* master = nullptr;
    GSHandle empty = &master;
    EXPECT_EQ(getHandleSize(empty), 0);
    EXPECT_EQ(cloneHandle(empty), nullptr);
    GSHandle copy = nullptr;
    handleToHandle(empty, &copy);
    EXPECT_EQ(getHandleSize(copy), 0);
    disposeHandle(copy);
}

TEST_F(MemoryTest, CopyAndClearMemory)
{
    char source[4] = {'a', 'b', 'c', 'd'};
    char target[4] = {};
    EXPECT_EQ(copyMemory(target, source, 4), target);
    EXPECT_EQ(std::memcmp(target, "abcd", 4), 0);
    clearMemory(target, 2);
    EXPECT_EQ(std::memcmp(target, "\0\0cd", 4), 0);
}

TEST_F(MemoryTest, ZeroLengthCopyWithNullPointersDoesNothing)
{
    char target[2] = {'x', 'y'};
    // With a count of 0, null arguments are accepted and the destination is returned as given,
    // even null; a non-zero count with null throws, as shown further down.
    EXPECT_EQ(copyMemory(nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(copyMemory(target, nullptr, 0), target);
    EXPECT_EQ(copyMemory(nullptr, target, 0), nullptr);
    EXPECT_EQ(target[0], 'x');
}

TEST_F(MemoryTest, PtrToHandle)
{
    GSPtr pointer = allocatePtr(4);
    fillSequence(pointer, 4);
    GSHandle whole = nullptr;
    ptrToHandle(pointer, &whole, 0);  // 0: the whole pointer
    EXPECT_EQ(getHandleSize(whole), 4);
    EXPECT_EQ(std::memcmp(*whole, pointer, 4), 0);
    GSHandle part = nullptr;
    ptrToHandle(pointer, &part, 2);
    EXPECT_EQ(getHandleSize(part), 2);
    GSHandle empty = nullptr;
    // A null source still yields a non-null empty handle; the count of 7 is not used.
    ptrToHandle(nullptr, &empty, 7);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(getHandleSize(empty), 0);
    // Count 5 exceeds the 4-byte pointer, so the argument check ("-A") fires before anything is
    // allocated.
    EXPECT_EQ(badAllocMessage([&] { ptrToHandle(pointer, &part, 5); }), "orvanta::ptrToHandle-A");
    EXPECT_EQ(getHandleSize(part), 2) << "a failed call leaves the variable";
    disposeHandle(empty);
    disposeHandle(part);
    disposeHandle(whole);
    disposePtr(pointer);
}

TEST_F(MemoryTest, HandleToHandleAndAppending)
{
    GSHandle source = allocateHandle(2);
    std::memcpy(*source, "ab", 2);
    GSHandle copy = nullptr;
    handleToHandle(source, &copy);
    EXPECT_EQ(getHandleSize(copy), 2);
    // handleAndHandle appends the source's bytes to the target: "ab" + "ab".
    handleAndHandle(source, copy);
    EXPECT_EQ(getHandleSize(copy), 4);
    EXPECT_EQ(std::memcmp(*copy, "abab", 4), 0);
    GSPtr pointer = allocatePtr(3);
    std::memcpy(pointer, "xyz", 3);
    // Only the first count bytes of the pointer are appended: "xy".
    ptrAndHandle(pointer, &copy, 2);
    EXPECT_EQ(getHandleSize(copy), 6);
    EXPECT_EQ(std::memcmp(*copy, "ababxy", 6), 0);
    ptrAndHandle(pointer, &copy, 0);
    ptrAndHandle(pointer, &copy, -3);
    EXPECT_EQ(getHandleSize(copy), 6) << "count 0 or less changes nothing";
    handleAndHandle(copy, copy);  // a handle appended to itself
    // The six bytes come out doubled whole, even though source and target are the same block.
    EXPECT_EQ(std::memcmp(*copy, "ababxyababxy", 12), 0);
    disposePtr(pointer);
    disposeHandle(copy);
    disposeHandle(source);
}

TEST_F(MemoryTest, SwapsBytes)
{
    std::uint16_t two = 0x1122;
    std::uint32_t four = 0x11223344u;
    std::uint64_t eight = 0x1122334455667788ull;
    swapBytes2(&two);
    swapBytes4(&four);
    swapBytes8(&eight);
    // Each value has its byte order reversed in place.
    EXPECT_EQ(two, 0x2211);
    EXPECT_EQ(four, 0x44332211u);
    EXPECT_EQ(eight, 0x8877665544332211ull);
}

// name labels the case in failure output, action makes the call, and message is the expected
// exception text.
struct FailureCase {
    const char* name;
    std::function<void()> action;
    const char* message;
};

// Every call whose host allocation is refused throws "bad_alloc" with its name.
TEST_F(MemoryTest, RefusedAllocationsThrowWithTheOperationName)
{
    // Everything the cases need is allocated before failures are injected, so only the call under
    // test meets the refused allocation.
    GSHandle source = allocateHandle(4);
    GSHandle target = allocateHandle(2);
    GSPtr pointer = allocatePtr(4);
    GSHandle made = nullptr;
    GSPtr grownPointer = allocatePtr(2);
    GSHandle grownHandle = allocateHandle(2);
    const String text("ab");
    // Several messages name an inner call: clonePtr and resizePtr report allocatePtr, and
    // resizeHandle, toHandle and MemoryBlock report allocateHandle.
    const FailureCase cases[] = {
        {"allocatePtr", [] { allocatePtr(4); }, "orvanta::allocatePtr"},
        {"allocateHandle", [] { allocateHandle(4); }, "orvanta::allocateHandle"},
        {"clonePtr", [&] { clonePtr(pointer); }, "orvanta::allocatePtr"},
        {"cloneHandle", [&] { cloneHandle(source); }, "orvanta::cloneHandle"},
        {"resizePtr", [&] { resizePtr(grownPointer, 9); }, "orvanta::allocatePtr"},
        {"resizeHandle", [&] { resizeHandle(grownHandle, 9); }, "orvanta::allocateHandle"},
        {"ptrToHandle", [&] { ptrToHandle(pointer, &made, 0); }, "orvanta::ptrToHandle-B"},
        {"handleToHandle", [&] { handleToHandle(source, &made); }, "orvanta::handleToHandle-B"},
        {"handleToHandle of empty", [&] { handleToHandle(nullptr, &made); }, "orvanta::handleToHandle-B"},
        {"handleAndHandle", [&] { handleAndHandle(source, target); }, "orvanta::handleAndHandle"},
        {"ptrAndHandle", [&] { ptrAndHandle(pointer, &target, 4); }, "orvanta::ptrAndHandle-B"},
        {"toHandle", [&] { text.toHandle(made); }, "orvanta::allocateHandle"},
        {"MemoryBlock", [] { MemoryBlock block(4); }, "orvanta::allocateHandle"},
    };
    // A MemoryLeakCheck per case checks that nothing a failing call allocated is left behind.
    // ResetFailures ends the injection before the next case.
    for (const FailureCase& test : cases) {
        MemoryLeakCheck leaks;
        GS::MemoryManager::FailAllocation(1);
        EXPECT_EQ(badAllocMessage(test.action), test.message) << test.name;
        GS::MemoryManager::ResetFailures();
    }
    // After all the refusals, made is still null and the grown blocks and target keep their two
    // bytes.
    EXPECT_EQ(made, nullptr) << "failed calls leave the variable unchanged";
    EXPECT_EQ(getPtrSize(grownPointer), 2);
    EXPECT_EQ(getHandleSize(grownHandle), 2);
    EXPECT_EQ(getHandleSize(target), 2);
    disposeHandle(grownHandle);
    disposePtr(grownPointer);
    disposePtr(pointer);
    disposeHandle(target);
    disposeHandle(source);
}

TEST_F(MemoryTest, ArgumentChecksThrowWithSuffixA)
{
    GSPtr pointer = allocatePtr(4);
    GSHandle handle = allocateHandle(1);
    // No allocation is refused here; each throw comes from an argument check: a count out of
    // range, a null variable, null copy arguments with a non-zero count, a negative size, or a
    // null target.
    const FailureCase cases[] = {
        {"ptrToHandle count beyond",
         [&] {
             GSHandle out = nullptr;
             ptrToHandle(pointer, &out, 5);
         },
         "orvanta::ptrToHandle-A"},
        {"ptrToHandle negative count",
         [&] {
             GSHandle out = nullptr;
             ptrToHandle(pointer, &out, -1);
         },
         "orvanta::ptrToHandle-A"},
        {"ptrToHandle no variable", [&] { ptrToHandle(pointer, nullptr, 1); }, "orvanta::ptrToHandle-A"},
        {"handleToHandle no variable", [&] { handleToHandle(handle, nullptr); }, "orvanta::handleToHandle-A"},
        {"ptrAndHandle count beyond", [&] { ptrAndHandle(pointer, &handle, 5); }, "orvanta::ptrAndHandle-A"},
        {"ptrAndHandle no variable", [&] { ptrAndHandle(pointer, nullptr, 1); }, "orvanta::ptrAndHandle-A"},
        {"copyMemory null destination", [&] { copyMemory(nullptr, pointer, 1); }, "orvanta::copyMemory"},
        {"copyMemory null source", [&] { copyMemory(pointer, nullptr, 1); }, "orvanta::copyMemory"},
        {"allocatePtr negative size", [] { allocatePtr(-1); }, "orvanta::allocatePtr"},
        {"handleAndHandle null target", [&] { handleAndHandle(handle, nullptr); }, "orvanta::handleAndHandle"},
    };
    for (const FailureCase& test : cases) {
        EXPECT_EQ(badAllocMessage(test.action), test.message) << test.name;
    }
    // The failed ptrAndHandle calls left the one-byte handle as it was.
    EXPECT_EQ(getHandleSize(handle), 1);
    disposeHandle(handle);
    disposePtr(pointer);
}

TEST_F(MemoryTest, ForeignBlocksAreRefusedByTheHost)
{
    // A block the memory manager did not hand out: its header does not match.
    alignas(16) char foreign[64] = {};
    // The pointer sits 32 bytes into a zeroed local array, so the bytes in front of it are zeros,
    // not a manager header.
    GSPtr pointer = foreign + 32;
    char* master = foreign + 32;
    GSHandle handle = &master;
    // The wrappers throw with their own names; the host-level BMGetPtrSize returns instead and
    // leaves ErrBadBlock for getMemoryError.
    EXPECT_EQ(badAllocMessage([&] { getPtrSize(pointer); }), "orvanta::getPtrSize");
    EXPECT_EQ(badAllocMessage([&] { disposePtr(pointer); }), "orvanta::disposePtr");
    EXPECT_EQ(pointer, foreign + 32) << "the variable stays when the host refuses";
    EXPECT_EQ(badAllocMessage([&] { getHandleSize(handle); }), "orvanta::getHandleSize");
    EXPECT_EQ(badAllocMessage([&] { disposeHandle(handle); }), "orvanta::disposeHandle");
    BMGetPtrSize(pointer);
    EXPECT_EQ(getMemoryError(), ErrBadBlock);
}

TEST_F(MemoryTest, MemoryErrorReportsTheLastCall)
{
    // The host-level call reports a refusal by returning null and setting ErrMemoryFull; the next
    // successful call sets the error back to 0.
    GS::MemoryManager::FailAllocation(1);
    EXPECT_EQ(BMAllocatePtr(1, 0, 0), nullptr);
    EXPECT_EQ(getMemoryError(), ErrMemoryFull);
    GSPtr pointer = allocatePtr(1);
    EXPECT_EQ(getMemoryError(), 0);
    disposePtr(pointer);
}

TEST_F(MemoryTest, ExceptionTextsThatCannotBeMadeBecomeStdBadAlloc)
{
    // With every allocation refused from the first on, even the exception's text cannot be built,
    // so a plain std::bad_alloc comes out; with a single refusal the text is built and
    // TracedException carries it.
    GS::MemoryManager::FailAllocationsFrom(1);
    EXPECT_THROW(allocatePtr(1), std::bad_alloc);
    GS::MemoryManager::ResetFailures();
    EXPECT_EQ(badAllocMessage([] {
                  GS::MemoryManager::FailAllocation(1);
                  allocatePtr(1);
              }),
              "orvanta::allocatePtr");
}

// --- MemoryBlock --------------------------------------------------------

TEST_F(MemoryTest, MemoryBlockConstruction)
{
    // A size of 0 or less, null data, or a count of 0 each leave the block with no handle.
    EXPECT_EQ(MemoryBlock(0).getSize(), 0);
    EXPECT_EQ(MemoryBlock(-3).getHandle(), nullptr);
    EXPECT_EQ(MemoryBlock(nullptr, 5).getHandle(), nullptr);
    EXPECT_EQ(MemoryBlock("ab", 0).getHandle(), nullptr);
    const MemoryBlock sized(4);
    EXPECT_EQ(sized.getSize(), 4);
    const MemoryBlock bytes("abc", 3);
    EXPECT_EQ(bytes.getSize(), 3);
    EXPECT_EQ(std::memcmp(bytes.getData(), "abc", 3), 0);
    const MemoryBlock copy(bytes);
    // A copy gets its own handle holding the same bytes; copying an empty block stays empty.
    EXPECT_NE(copy.getHandle(), bytes.getHandle());
    EXPECT_EQ(std::memcmp(copy.getData(), "abc", 3), 0);
    const MemoryBlock emptyCopy{MemoryBlock()};
    EXPECT_EQ(emptyCopy.getHandle(), nullptr);
}

TEST_F(MemoryTest, MemoryBlockAppendAndResize)
{
    MemoryBlock block;
    block.append("abc", 3);
    EXPECT_EQ(block.getSize(), 3);
    block.append("de", 2);
    EXPECT_EQ(std::memcmp(block.getData(), "abcde", 5), 0);
    // A count of 0 appends nothing, and null data with a count of 2 throws from copyMemory and
    // leaves the size at 5.
    block.append("x", 0);
    EXPECT_EQ(block.getSize(), 5);
    EXPECT_EQ(badAllocMessage([&] { block.append(nullptr, 2); }), "orvanta::copyMemory");
    EXPECT_EQ(block.getSize(), 5);
    // Shrinking keeps the leading bytes.
    block.resize(2);
    EXPECT_EQ(block.getSize(), 2);
    EXPECT_EQ(std::memcmp(block.getData(), "ab", 2), 0);
}

TEST_F(MemoryTest, MemoryBlockAssignmentAndAdoption)
{
    MemoryBlock block("abc", 3);
    GSHandle held = block.getHandle();
    const MemoryBlock& same = block;
    // Self-assignment, and assigning the handle it already holds, both keep that handle and its
    // bytes.
    block = same;
    EXPECT_EQ(block.getHandle(), held);
    block = held;  // the handle it already holds
    EXPECT_EQ(block.getHandle(), held);
    EXPECT_EQ(std::memcmp(block.getData(), "abc", 3), 0);

    GSHandle other = allocateHandle(2);
    block.adopt(other);  // the old handle is disposed
    EXPECT_EQ(block.getHandle(), other);

    MemoryBlock copy;
    // Copy assignment allocates a separate handle.
    copy = block;
    EXPECT_NE(copy.getHandle(), block.getHandle());
    EXPECT_EQ(copy.getSize(), 2);
    // Assigning an empty block leaves the copy with no handle.
    copy = MemoryBlock();
    EXPECT_EQ(copy.getHandle(), nullptr);

    // release gives up ownership without disposing, so the caller must dispose what it returns.
    GSHandle released = block.release();
    EXPECT_EQ(released, other);
    EXPECT_EQ(block.getHandle(), nullptr);
    disposeHandle(released);
}

TEST_F(MemoryTest, MemoryBlockFailedCopyKeepsItsBytes)
{
    MemoryBlock block("abc", 3);
    const MemoryBlock other("xy", 2);
    GS::MemoryManager::FailAllocation(1);
    // A refused allocation during assignment or append leaves the block's old size and bytes.
    EXPECT_THROW(block = other, TracedException);
    EXPECT_EQ(block.getSize(), 3);
    EXPECT_EQ(std::memcmp(block.getData(), "abc", 3), 0);
    GS::MemoryManager::FailAllocation(1);
    EXPECT_THROW(block.append("de", 2), TracedException);
    EXPECT_EQ(block.getSize(), 3);
    EXPECT_EQ(std::memcmp(block.getData(), "abc", 3), 0);
}

TEST_F(MemoryTest, MemoryBlockCloneAndMove)
{
    MemoryBlock block("abc", 3);
    // clone returns a heap copy with its own handle, which the caller deletes.
    MemoryBlock* clone = block.clone();
    EXPECT_EQ(clone->getSize(), 3);
    EXPECT_NE(clone->getHandle(), block.getHandle());
    delete clone;
    // Moving takes the handle and leaves the source with none.
    MemoryBlock moved(std::move(block));
    EXPECT_EQ(moved.getSize(), 3);
    EXPECT_EQ(block.getHandle(), nullptr);  // NOLINT(bugprone-use-after-move)
}

// --- Owning containers --------------------------------------------------

// Counts live instances; the derived class checks deletion through the base.
struct Tracked {
    // Each destruction appends id to log, so the log shows which items were deleted and in what
    // order; clone adds 100 so copies are told apart from originals.
    explicit Tracked(std::vector<int>* log, int id) : log(log), id(id) {}
    Tracked(const Tracked& other) = default;
    virtual ~Tracked() { log->push_back(id); }
    virtual Tracked* clone() const { return new Tracked(log, id + 100); }
    std::vector<int>* log;
    int id;
};

struct DerivedTracked : Tracked {
    DerivedTracked(std::vector<int>* log, int id, bool* derivedGone) : Tracked(log, id), derivedGone(derivedGone) {}
    // The flag is set only if deletion reaches the derived destructor.
    ~DerivedTracked() override { *derivedGone = true; }
    bool* derivedGone;
};

// Reached through a virtual base, as the persistence classes are.
struct VirtualBase {
    virtual ~VirtualBase() = default;
};
// Virtual inheritance means a container of VirtualBase must delete through the base pointer's
// virtual destructor; deletions counts each one.
struct ThroughVirtualBase : virtual VirtualBase {
    explicit ThroughVirtualBase(int* deletions) : deletions(deletions) {}
    ~ThroughVirtualBase() override { ++*deletions; }
    int* deletions;
};

TEST(ContainersTest, VectorClearDeletesEveryItem)
{
    std::vector<int> log;
    // Null items are allowed and skipped when deleting; the others are deleted front to back,
    // giving 1, 2, 3.
    Vector<Tracked> items;
    items.push_back(new Tracked(&log, 1));
    items.push_back(nullptr);
    items.push_back(new Tracked(&log, 2));
    items.push_back(new Tracked(&log, 3));
    items.clear();
    EXPECT_EQ(items.size(), 0u);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
}

TEST(ContainersTest, DestructorsDeleteThroughTheMostDerivedObject)
{
    std::vector<int> log;
    bool derivedGone = false;
    int deletions = 0;
    {
        Vector<Tracked> vector;
        vector.push_back(new DerivedTracked(&log, 1, &derivedGone));
        List<VirtualBase> list;
        list.push_back(new ThroughVirtualBase(&deletions));
        list.push_back(new ThroughVirtualBase(&deletions));
    }
    EXPECT_TRUE(derivedGone);
    EXPECT_EQ(deletions, 2);
}

TEST(ContainersTest, VectorEraseAndReleaseDecideOwnership)
{
    std::vector<int> log;
    Vector<Tracked> items;
    for (int id = 1; id <= 4; ++id) {
        items.push_back(new Tracked(&log, id));
    }
    // erase deletes 1, and release hands back 2 undeleted.
    items.erase(items.begin());
    EXPECT_EQ(log, (std::vector<int>{1}));
    Tracked* kept = items.release(items.begin());
    EXPECT_EQ(kept->id, 2);
    EXPECT_EQ(log, (std::vector<int>{1}));
    // pop_back deletes 4, and eraseAt deletes 3.
    items.pop_back();
    EXPECT_EQ(log, (std::vector<int>{1, 4}));
    items.eraseAt(0);
    EXPECT_EQ(log, (std::vector<int>{1, 4, 3}));
    EXPECT_TRUE(items.empty());
    items.push_back(new Tracked(&log, 5));
    items.push_back(new Tracked(&log, 6));
    // Shrinking deletes the dropped item 6; growing appends a null entry.
    items.resize(1);
    EXPECT_EQ(log, (std::vector<int>{1, 4, 3, 6}));
    items.resize(2);
    EXPECT_EQ(items[1], nullptr);
    // The released item stays the caller's to delete.
    delete kept;
}

TEST(ContainersTest, CopiesCloneTheItems)
{
    std::vector<int> log;
    {
        Vector<Tracked> items;
        items.push_back(new Tracked(&log, 1));
        items.push_back(nullptr);
        // Copying clones each non-null item through clone(), while a null entry stays null.
        Vector<Tracked> copy(items);
        ASSERT_EQ(copy.size(), 2u);
        EXPECT_EQ(copy[0]->id, 101);  // made by clone()
        EXPECT_EQ(copy[1], nullptr);
        List<Tracked> list;
        list.push_back(new Tracked(&log, 2));
        List<Tracked> listCopy;
        // List assignment clones too: 2 becomes 102.
        listCopy = list;
        EXPECT_EQ(listCopy.front()->id, 102);
    }
    // Sorted because only which objects were deleted matters here: the originals 1 and 2 and the
    // clones 101 and 102.
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (std::vector<int>{1, 2, 101, 102}));
}

TEST(ContainersTest, CopyWithoutCloneUsesTheCopyConstructor)
{
    // String has no clone(), so copies come from its copy constructor and are separate objects.
    List<String> names;
    names.push_back(new String("a"));
    Map<int, String> copyFrom;
    copyFrom.set(1, new String("x"));
    const Map<int, String> copied(copyFrom);
    EXPECT_STREQ(copied.findValue(1)->cStr(), "x");
    EXPECT_NE(copied.findValue(1), copyFrom.findValue(1));
    const List<String> namesCopy(names);
    EXPECT_STREQ(namesCopy.front()->cStr(), "a");
}

TEST(ContainersTest, ListDeletesFirstToLast)
{
    std::vector<int> log;
    {
        List<Tracked> items;
        for (int id = 1; id <= 3; ++id) {
            items.push_back(new Tracked(&log, id));
        }
        // pop_front deletes 1; the rest are deleted front to back when the list goes.
        items.pop_front();
        EXPECT_EQ(log, (std::vector<int>{1}));
    }
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
}

TEST(ContainersTest, MapDeletesValuesInKeyOrder)
{
    std::vector<int> log;
    {
        Map<String, Tracked> items;
        items.set(String("c"), new Tracked(&log, 3));
        items.set(String("a"), new Tracked(&log, 1));
        items.set(String("b"), new Tracked(&log, 2));
        EXPECT_EQ(items.findValue(String("b"))->id, 2);
        EXPECT_EQ(items.findValue(String("z")), nullptr);
        // set on an existing key deletes the old value, so 2 is logged.
        items.set(String("b"), new Tracked(&log, 20));  // replaces and deletes the old value
        EXPECT_EQ(log, (std::vector<int>{2}));
        // erase returns how many entries it removed: 0 for a missing key, 1 here, deleting 3.
        EXPECT_EQ(items.erase(String("zz")), 0u);
        EXPECT_EQ(items.erase(String("c")), 1u);
        EXPECT_EQ(log, (std::vector<int>{2, 3}));
        // release removes "a" without deleting it, so its 1 is logged only by the delete below.
        Tracked* released = items.release(String("a"));
        EXPECT_EQ(log, (std::vector<int>{2, 3}));
        delete released;
        items.set(String("d"), new Tracked(&log, 4));
    }
    // The remaining values are deleted in key order on destruction: b's 20, then d's 4.
    EXPECT_EQ(log, (std::vector<int>{2, 3, 1, 20, 4}));
}

TEST(ContainersTest, ApplicationMapIsAnOwningMapOfNumbers)
{
    std::vector<int> log;
    {
        // Keys are unsigned 32-bit numbers, including the largest, and a null value is allowed.
        ApplicationMap<Tracked> items;
        items.set(7u, new Tracked(&log, 7));
        items.set(0xFFFFFFFFu, new Tracked(&log, 9));
        items.set(1u, nullptr);
        EXPECT_EQ(items.findValue(7u)->id, 7);
        ApplicationMap<Tracked> copy(items);
        // The copy clones each value: 9 becomes 109.
        EXPECT_EQ(copy.findValue(0xFFFFFFFFu)->id, 109);
    }
    std::sort(log.begin(), log.end());
    // Four deletions: the originals 7 and 9 and the clones 107 and 109; the null value adds none.
    EXPECT_EQ(log, (std::vector<int>{7, 9, 107, 109}));
}

}  // namespace
