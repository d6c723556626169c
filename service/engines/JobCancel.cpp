/*
 * Keeps one cancel flag per thread; scopes restore the previous flag, so they can nest.
 */
#include "service/engines/JobCancel.h"

namespace {
thread_local const std::atomic<bool>* t_cancelFlag = nullptr;
}   // namespace

JobCancelScope::JobCancelScope(const std::atomic<bool>* flag) : m_previous(t_cancelFlag)
{
    t_cancelFlag = flag;
}

JobCancelScope::~JobCancelScope()
{
    t_cancelFlag = m_previous;
}

const std::atomic<bool>* CurrentJobCancelFlag()
{
    return t_cancelFlag;
}

void ThrowIfJobCancelled()
{
    // Relaxed order suffices: the flag announces no other data.
    if (t_cancelFlag && t_cancelFlag->load(std::memory_order_relaxed))
        throw JobCancelled();
}
