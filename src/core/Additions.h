#pragma once

// Functions that a part built apart hands in before start-up, which the part that starts calls after its own.
// Each is kept once, in the order given.

#include <algorithm>
#include <vector>

namespace core {

template <class... Arguments>
class Additions {
public:
    using Function = void (*)(Arguments...);

    void Add(Function function) {
        if (std::ranges::find(functions, function) == functions.end())
            functions.push_back(function);
    }

    void CallAll(Arguments... arguments) const {
        for (const Function function : functions)
            function(arguments...);
    }

private:
    std::vector<Function> functions;
};

} // namespace core
