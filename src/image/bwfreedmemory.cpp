// Working memory freed by one picture stays with the process for the next.
//
// Exports decode, scale and encode picture after picture on several
// threads. By default the C library hands every large freed buffer back to
// the kernel (unmapping it, or trimming the thread's heap), and the next
// picture's buffer of the same size then faults in and clears every page
// again: a third to a half of a Flash or QuickTime export went to that.
// Buffers up to 64 MB are kept in the heaps instead and reused as they are;
// a heap gives memory back once more than 64 MB of it lies free at its top.
#include <malloc.h>

namespace {

constexpr int keptBytes = 64 << 20;

const bool kept = [] {
    mallopt(M_MMAP_THRESHOLD, keptBytes);
    mallopt(M_TRIM_THRESHOLD, keptBytes);
    return true;
}();

} // namespace
