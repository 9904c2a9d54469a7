/*
 * Replaces libjpeg's own storage of whole-picture coefficient blocks with its own. takeOver()
 * points the decompressor's memory-manager hooks for requesting, realizing and accessing block
 * arrays at the functions here, and reaches its Store through the client data. Each request
 * becomes a WholeArray of zeroed mapped pages, or a DcArray when the component is listed as
 * DC-only and the request covers exactly its blocks. Realizing runs the manager's own hook first.
 * Access checks bounds and fails through libjpeg's error exit. release() destroys every array, so
 * libjpeg must be done with them before it is called.
 */
#include "image/io/bwjpegcoefficients.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdio>
#include <new>
#include <vector>

extern "C" {
#include <jpeglib.h>
#include <jerror.h>
}

namespace {

// Base of the arrays whose addresses are given to libjpeg as jvirt_barray_ptr handles; accessArray
// casts a handle back to call access().
class CoefficientArray
{
public:
    CoefficientArray(JDIMENSION blocksPerRow, JDIMENSION rows, JDIMENSION maxAccess)
        : blocksPerRow(blocksPerRow), rows(rows), maxAccess(maxAccess)
    {
    }
    virtual ~CoefficientArray() = default;

    // Takes the memory; false when it can't be had.
    virtual bool realize() = 0;
    // Rows `first` on, at most maxAccess of them.
    virtual JBLOCKARRAY access(JDIMENSION first, JDIMENSION count, bool writable) = 0;

    // The size libjpeg asked for, in blocks across and block rows down.
    const JDIMENSION blocksPerRow;
    const JDIMENSION rows;
    // The most rows one access may span, as libjpeg requested; accessArray enforces it.
    const JDIMENSION maxAccess;
    // Set by realizeArrays once realize() succeeded: later realize calls skip the array, and
    // accessArray refuses it before then.
    bool realized = false;
};

// Every block of the picture, in zeroed memory mapped for it.
class WholeArray : public CoefficientArray
{
public:
    using CoefficientArray::CoefficientArray;

    ~WholeArray() override
    {
        // m_memory stays MAP_FAILED for an empty array or a failed mapping, so only a real mapping
        // is unmapped.
        if (m_memory != MAP_FAILED)
            munmap(m_memory, m_bytes);
    }

    bool realize() override
    {
        // With 2-byte coefficients a block is 128 bytes, so 1000 rows of 500 blocks map 64,000,000
        // bytes.
        m_bytes = size_t(rows) * blocksPerRow * sizeof(JBLOCK);
        if (m_bytes == 0)
            return true;
        // An anonymous mapping comes zero-filled, which meets libjpeg's request for pre-zeroed
        // arrays without a clearing pass.
        m_memory = mmap(nullptr, m_bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m_memory == MAP_FAILED)
            return false;
        // Only advice: if large pages are not given, the mapping works with normal pages.
        madvise(m_memory, m_bytes, MADV_HUGEPAGE);
        m_rows.resize(rows);
        auto *blocks = static_cast<JBLOCK *>(m_memory);
        for (JDIMENSION row = 0; row < rows; ++row)
            m_rows[row] = blocks + size_t(row) * blocksPerRow;
        return true;
    }

    // The whole array is resident, so any range is a pointer into the row table; accessArray has
    // already checked the bounds.
    JBLOCKARRAY access(JDIMENSION first, JDIMENSION, bool) override { return m_rows.data() + first; }

private:
    void *m_memory = MAP_FAILED;
    size_t m_bytes = 0;
    std::vector<JBLOCKROW> m_rows;
};

// The DC coefficient of every block; whole blocks, their AC coefficients
// staying zero, only for a window of rows that moves where it is asked for.
class DcArray : public CoefficientArray
{
public:
    using CoefficientArray::CoefficientArray;

    bool realize() override
    {
        // The window never has more rows than the array, so a move can always clamp its start to
        // fit.
        m_windowRows = std::min(maxAccess, rows);
        m_dc.assign(size_t(rows) * blocksPerRow, 0);
        // Full 64-coefficient blocks for the window; only entry 0 is ever loaded, so AC entries
        // stay zero while no AC scan reaches the decoder.
        m_window.assign(size_t(m_windowRows) * blocksPerRow * DCTSIZE2, 0);
        m_rows.resize(m_windowRows);
        for (JDIMENSION row = 0; row < m_windowRows; ++row)
            m_rows[row] = reinterpret_cast<JBLOCKROW>(m_window.data() + size_t(row) * blocksPerRow * DCTSIZE2);
        return true;
    }

    JBLOCKARRAY access(JDIMENSION first, JDIMENSION count, bool writable) override
    {
        // Moves when the rows asked for are not all inside. The start is clamped so the window
        // stays inside the array: with 100 rows, an 8-row window and rows 97 to 99 asked for, it
        // covers 92 to 99.
        if (first < m_first || first + count > m_first + m_windowRows)
            moveWindow(std::min(first, rows - m_windowRows));
        // A writable access marks the window so its DC values are saved before the next move.
        m_written = m_written || writable;
        return m_rows.data() + (first - m_first);
    }

private:
    void moveWindow(JDIMENSION first)
    {
        // Saves the window's DC values only after a writable access; a read-only window's values
        // already match m_dc.
        for (JDIMENSION row = 0; m_written && row < m_windowRows; ++row) {
            JCOEF *dc = m_dc.data() + size_t(m_first + row) * blocksPerRow;
            for (JDIMENSION block = 0; block < blocksPerRow; ++block)
                dc[block] = m_rows[row][block][0];
        }
        m_first = first;
        m_written = false;
        // Loads the new rows' DC values.
        for (JDIMENSION row = 0; row < m_windowRows; ++row) {
            const JCOEF *dc = m_dc.data() + size_t(first + row) * blocksPerRow;
            for (JDIMENSION block = 0; block < blocksPerRow; ++block)
                m_rows[row][block][0] = dc[block];
        }
    }

    std::vector<JCOEF> m_dc;
    std::vector<JCOEF> m_window;
    std::vector<JBLOCKROW> m_rows;
    JDIMENSION m_windowRows = 0;
    JDIMENSION m_first = 0;
    bool m_written = false;
};

} // namespace

struct BwJpegCoefficients::Store
{
    // Component ids whose full-size array may be a DcArray.
    QByteArray dcOnly;
    // libjpeg asks for one array a component, in the components' order.
    int requests = 0;
    std::vector<std::unique_ptr<CoefficientArray>> arrays;
    // The memory manager's own realize hook, called first so its other virtual arrays are still
    // realized.
    void (*realizeOthers)(j_common_ptr) = nullptr;
};

namespace {

BwJpegCoefficients::Store *storeOf(j_common_ptr cinfo)
{
    return static_cast<BwJpegCoefficients::Store *>(cinfo->client_data);
}

// Whether the array asked for is the whole of the component's blocks.
bool fitsComponent(const jpeg_component_info &component, JDIMENSION blocksPerRow, JDIMENSION rows)
{
    // libjpeg rounds each component's block count up to its sampling factor: 37 blocks with factor
    // 2 give 38. Only a request of that size is taken as the component's whole coefficient array.
    const auto roundUp = [](JDIMENSION blocks, int factor) { return (blocks + factor - 1) / factor * factor; };
    return blocksPerRow == roundUp(component.width_in_blocks, component.h_samp_factor)
           && rows == roundUp(component.height_in_blocks, component.v_samp_factor);
}

jvirt_barray_ptr requestArray(j_common_ptr cinfo, int, boolean, JDIMENSION blocksPerRow, JDIMENSION rows,
                              JDIMENSION maxAccess)
{
    BwJpegCoefficients::Store *store = storeOf(cinfo);
    const auto *decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    // Requests are matched to components by order; any beyond num_components get a WholeArray.
    const int index = store->requests++;
    const bool dcOnly = index < decompress->num_components
                        && store->dcOnly.contains(char(decompress->comp_info[index].component_id))
                        && fitsComponent(decompress->comp_info[index], blocksPerRow, rows);
    bool made = true;
    // Allocation failure is caught and reported after the catch block, so no C++ exception is in
    // flight when libjpeg's error exit leaves this function.
    try {
        if (dcOnly)
            store->arrays.push_back(std::make_unique<DcArray>(blocksPerRow, rows, maxAccess));
        else
            store->arrays.push_back(std::make_unique<WholeArray>(blocksPerRow, rows, maxAccess));
    } catch (const std::bad_alloc &) {
        made = false;
    }
    if (!made)
        ERREXIT(cinfo, JERR_OUT_OF_MEMORY);
    return reinterpret_cast<jvirt_barray_ptr>(store->arrays.back().get());
}

void realizeArrays(j_common_ptr cinfo)
{
    BwJpegCoefficients::Store *store = storeOf(cinfo);
    // The manager's own arrays are realized first; then each array not yet realized takes its
    // memory.
    store->realizeOthers(cinfo);
    for (const std::unique_ptr<CoefficientArray> &array : store->arrays) {
        if (array->realized)
            continue;
        bool realized = false;
        try {
            realized = array->realize();
        } catch (const std::bad_alloc &) {
        }
        // A failed mapping or a failed vector allocation both end in libjpeg's out-of-memory
        // error.
        if (!realized)
            ERREXIT(cinfo, JERR_OUT_OF_MEMORY);
        array->realized = true;
    }
}

JBLOCKARRAY accessArray(j_common_ptr cinfo, jvirt_barray_ptr pointer, JDIMENSION first, JDIMENSION count,
                        boolean writable)
{
    auto *array = reinterpret_cast<CoefficientArray *>(pointer);
    // The range test is written as first > rows - count so unsigned addition can't wrap: with 10
    // rows and 4 asked for, first 7 fails since 7 > 6.
    if (!array->realized || count > array->maxAccess || count > array->rows || first > array->rows - count)
        ERREXIT(cinfo, JERR_BAD_VIRTUAL_ACCESS);
    return array->access(first, count, writable);
}

} // namespace

BwJpegCoefficients::BwJpegCoefficients() : d(std::make_unique<Store>()) {}

BwJpegCoefficients::~BwJpegCoefficients() = default;

void BwJpegCoefficients::takeOver(jpeg_decompress_struct *cinfo, const QByteArray &dcOnly)
{
    // Arrays of a previous decode are dropped and the request count restarts at component 0.
    release();
    d->dcOnly = dcOnly;
    d->requests = 0;
    // The saved hook is replaced only when it isn't ours already, so a second takeOver on the same
    // decompressor doesn't make realizeArrays call itself.
    if (cinfo->mem->realize_virt_arrays != realizeArrays)
        d->realizeOthers = cinfo->mem->realize_virt_arrays;
    cinfo->client_data = d.get();
    cinfo->mem->request_virt_barray = requestArray;
    cinfo->mem->realize_virt_arrays = realizeArrays;
    cinfo->mem->access_virt_barray = accessArray;
}

void BwJpegCoefficients::release()
{
    d->arrays.clear();
}
