#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/task_source.h"

// The arithmetic of the Windows message loop.
namespace kelvio {

inline constexpr std::uint32_t waitForever = 0xFFFF'FFFF;

// Whole seconds are taken apart, or the product would overflow a quarter of an hour after boot.
constexpr Nanos counterTime(std::int64_t ticks, std::int64_t frequency) {
    constexpr std::int64_t perSecond = 1'000'000'000;
    return Nanos(ticks / frequency * perSecond + ticks % frequency * perSecond / frequency);
}

// In whole milliseconds, rounded down so that a task is never late.
constexpr std::uint32_t waitTimeout(Nanos nextTask, Nanos now) {
    if (nextTask == noTask) return waitForever;
    const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(nextTask - now);
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(remaining.count(), 0, waitForever - 1));
}

}  // namespace kelvio
