// Giving memory the program has freed back to the system (glibc's malloc_trim), and counting the
// pages it takes in again.
#include "platform/FreeMemory.h"

#include <QThreadPool>

#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ where it applies

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__unix__)
#include <sys/resource.h>
#include <unistd.h>
#endif

void ReturnFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void ShareOneHeap()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

void KeepFewHelperThreads()
{
    constexpr int kHelperThreads = 2;
    QThreadPool* pPool = QThreadPool::globalInstance();
    if (pPool != nullptr && pPool->maxThreadCount() > kHelperThreads)
        pPool->setMaxThreadCount(kHelperThreads);
}

void AskForLargePages(void* p, std::size_t n)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // The advice takes whole pages: the ones wholly inside the range.
    const auto nPage = static_cast<std::uintptr_t>(PageBytes());
    const auto nFrom = (reinterpret_cast<std::uintptr_t>(p) + nPage - 1) / nPage * nPage;
    const auto nTo = (reinterpret_cast<std::uintptr_t>(p) + n) / nPage * nPage;
    if (p != nullptr && nTo > nFrom)
        madvise(reinterpret_cast<void*>(nFrom), nTo - nFrom, MADV_HUGEPAGE);  // a hint: failing is fine
#else
    (void)p;
    (void)n;
#endif
}

long PagesFaultedIn()
{
#if defined(__unix__)
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        return usage.ru_minflt;
#endif
    return 0;
}

long PageBytes()
{
#if defined(__unix__)
    const long nBytes = sysconf(_SC_PAGESIZE);
    if (nBytes > 0)
        return nBytes;
#endif
    return 4096;
}
