// What a table pays to read a message: every value by its typed getter at its place, alone and after the
// check against the message's declaration that the table runs first.

#include "Figures.h"
#include "protocol/tables/Gaple.h"
#include "protocol/tables/QiuQiu.h"
#include "support/MessageForms.h"

#include <ctime>

namespace {

using namespace bench;
using protocol::Kind;
using protocol::Message;
using protocol::MessageSpec;

constexpr int Rounds = 20'000;
constexpr int Repeats = 15;

// The thread's own time, which other programs on a busy machine do not stretch.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Each value by the getter of its kind.
double ReadAll(const MessageSpec& spec, const Message& m) {
    const protocol::Layout::Form& form = spec.layout.FormAt(0);
    const protocol::detail::Positional at(m);
    double sum = 0;
    for (int index = 0; index < m.Count(); ++index)
        switch (spec.layout.KindAt(form, index, m.Count())) {
        case Kind::Int: sum += at.Int(index); break;
        case Kind::Int64: sum += double(at.Int64(index)); break;
        case Kind::Float: sum += at.Float(index); break;
        case Kind::Double: sum += at.Double(index); break;
        case Kind::String: sum += double(at.String(index).size()); break;
        default: sum += at.Bool(index); break;
        }
    return sum;
}

// Nanoseconds a message: the median of the repeats, and the spread between the fastest and the slowest.
template <class Read>
std::pair<double, double> Measure(const std::vector<std::pair<const MessageSpec*, Message>>& messages,
                                  Read read) {
    std::vector<double> samples;
    volatile double sink = 0;
    for (int repeat = 0; repeat < Repeats; ++repeat) {
        const double start = CpuMilliseconds();
        for (int round = 0; round < Rounds; ++round)
            for (const auto& [spec, message] : messages)
                sink = sink + read(*spec, message);
        samples.push_back((CpuMilliseconds() - start) * 1e6 / (double(Rounds) * double(messages.size())));
    }
    std::ranges::sort(samples);
    return {samples[samples.size() / 2], samples.back() - samples.front()};
}

} // namespace

int main() {
    const std::vector<std::pair<const MessageSpec*, Message>> messages{
        {&protocol::qiuqiu::State, support::Example(protocol::qiuqiu::State, 0, 7)},
        {&protocol::qiuqiu::Turn, support::Example(protocol::qiuqiu::Turn)},
        {&protocol::qiuqiu::Deal, support::Example(protocol::qiuqiu::Deal, 0, 28)},
        {&protocol::qiuqiu::Joined, support::Example(protocol::qiuqiu::Joined)},
        {&protocol::gaple::State, support::Example(protocol::gaple::State, 0, 4)},
        {&protocol::gaple::Passed, support::Example(protocol::gaple::Passed)}};
    const auto [read, readSpread] = Measure(messages, ReadAll);
    const auto [checked, checkedSpread] = Measure(messages, [](const MessageSpec& spec, const Message& m) {
        spec.Check(m);
        return ReadAll(spec, m);
    });
    Report("message_read_ns", read);
    Report("message_read_spread_ns", readSpread);
    Report("message_check_read_ns", checked);
    Report("message_check_read_spread_ns", checkedSpread);
}
