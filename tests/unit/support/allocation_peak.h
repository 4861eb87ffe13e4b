#pragma once
// The memory a piece of work holds at its most. A test program that links this counts every
// allocation it makes (operator new is replaced), so the peak is measured, not guessed.

#include <functional>

// The most memory in use while work runs, above what was in use before it, in bytes.
long long AllocationPeakOf(const std::function<void()>& work);
