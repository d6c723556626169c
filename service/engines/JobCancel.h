#pragma once

#include <atomic>
#include <stdexcept>

// A job laid out for someone who may stop waiting for it (a preview whose client had its time
// out). Whoever runs the job holds a JobCancelScope on the job's thread; the layout and painting
// loops call ThrowIfJobCancelled, so that the work ends soon after the flag is set instead of
// running on and holding its memory. Outside a scope nothing is ever cancelled.
class JobCancelScope
{
public:
    // flag stays valid while the scope lives; nullptr: this job cannot be cancelled.
    explicit JobCancelScope(const std::atomic<bool>* flag);
    ~JobCancelScope();
    JobCancelScope(const JobCancelScope&) = delete;
    JobCancelScope& operator=(const JobCancelScope&) = delete;

private:
    const std::atomic<bool>* m_previous;
};

class JobCancelled : public std::runtime_error
{
public:
    JobCancelled() : std::runtime_error("the job was given up: nobody waits for it any more") {}
};

// Throws JobCancelled when the job of this thread has been given up.
void ThrowIfJobCancelled();
// The flag of the job of this thread, for work that waits elsewhere (a download); nullptr: none.
const std::atomic<bool>* CurrentJobCancelFlag();
