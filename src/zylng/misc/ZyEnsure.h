#pragma once

#include "zylng/misc/ZyLog.h"

namespace zyl {

enum zyresult { ZR_SUCCESS = 0, ZR_FAILURE = 1 };

// Process-wide switch, true at start; nothing in the kernel reads it.
bool &zyAsserting();

} // namespace zyl

// A failed check logs its own source text at debug severity under the scope of
// the enclosing routine, then leaves the routine.
#define ZY_ENSURE_FAILED_(a_text) ZY_LOG(ZY_SEVERITY::debug, a_text " failed")

#define ZY_ENSURE_TRUE_VOID(a_cond)                                                                \
    do {                                                                                           \
        if (!(a_cond)) {                                                                           \
            ZY_ENSURE_FAILED_("ZY_ENSURE_TRUE_VOID(" #a_cond ")");                                 \
            return;                                                                                \
        }                                                                                          \
    } while (false)

#define ZY_ENSURE_TRUE(a_cond, a_value)                                                            \
    do {                                                                                           \
        if (!(a_cond)) {                                                                           \
            ZY_ENSURE_FAILED_("ZY_ENSURE_TRUE(" #a_cond ", " #a_value ")");                        \
            return a_value;                                                                        \
        }                                                                                          \
    } while (false)

#define ZY_ENSURE_TRUE_T(a_cond, a_object)                                                         \
    do {                                                                                           \
        if (!(a_cond)) {                                                                           \
            ZY_ENSURE_FAILED_("ZY_ENSURE_TRUE_T(" #a_cond ", " #a_object ")");                     \
            throw a_object;                                                                        \
        }                                                                                          \
    } while (false)

#define ZY_ENSURE_SUCCESS_VOID(a_result)                                                           \
    do {                                                                                           \
        if ((a_result) != ::zyl::ZR_SUCCESS) {                                                     \
            ZY_ENSURE_FAILED_("ZY_ENSURE_SUCCESS_VOID(" #a_result ")");                            \
            return;                                                                                \
        }                                                                                          \
    } while (false)

#define ZY_ENSURE_SUCCESS(a_result, a_value)                                                       \
    do {                                                                                           \
        if ((a_result) != ::zyl::ZR_SUCCESS) {                                                     \
            ZY_ENSURE_FAILED_("ZY_ENSURE_SUCCESS(" #a_result ", " #a_value ")");                   \
            return a_value;                                                                        \
        }                                                                                          \
    } while (false)

#define ZY_ENSURE_SUCCESS_T(a_result, a_object)                                                    \
    do {                                                                                           \
        if ((a_result) != ::zyl::ZR_SUCCESS) {                                                     \
            ZY_ENSURE_FAILED_("ZY_ENSURE_SUCCESS_T(" #a_result ", " #a_object ")");                \
            throw a_object;                                                                        \
        }                                                                                          \
    } while (false)
