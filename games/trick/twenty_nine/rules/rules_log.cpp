/*
 * Holds the one current log function in a function-local static, null until set, which the setter
 * and getter share.
 */
#include "games/trick/twenty_nine/rules/rules_log.h"

namespace TwentyNine {
namespace {

RulesLogSink& Sink() {
    static RulesLogSink sink = nullptr;
    return sink;
}

}  // namespace

void SetRulesLog(RulesLogSink sink) {
    Sink() = sink;
}

RulesLogSink CurrentRulesLog() {
    return Sink();
}

}  // namespace TwentyNine
