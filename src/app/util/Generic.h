#pragma once

// The callbacks through which asynchronous operations answer. Any of them may be empty, so call them with
// core::Call; whoever passes one ties it to an owner with Guard.

#include <QString>

#include <functional>

namespace app {

using OnCallback = std::function<void()>;
using OnCallbackLoading = std::function<void(const QString& progressText)>;
using OnFailed = std::function<void(const QString& reason, int code)>;

template <class Result>
using OnSuccess = std::function<void(const Result&)>;

// The code of a failure that has none.
inline constexpr int noErrorCode = -1;

} // namespace app
