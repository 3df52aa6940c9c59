// A console reporter for Google Benchmark that also keeps every result, so
// that a benchmark's main can print ratios and the slowest case after the
// run, in the units it wants.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace bench {

struct Result {
    std::string name;
    double realNs = 0; // wall time per iteration
    double cpuNs = 0;  // CPU time per iteration
    long long iterations = 0;
    std::map<std::string, double> counters; // user counters, as reported
};

class ResultTable : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that a saved or piped run stays plain.
    ResultTable() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            // With --benchmark_repetitions the median (reported after the
            // single runs) is the one kept; without, the run itself.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            const double toNs = 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            // The name as registered, without the suffixes that Google
            // Benchmark adds (/iterations:N, /manual_time, /process_time).
            const std::string name = run.run_name.function_name;
            Result& r = results_[name];
            r.name = name;
            r.realNs = run.GetAdjustedRealTime() * toNs;
            r.cpuNs = run.GetAdjustedCPUTime() * toNs;
            r.iterations = static_cast<long long>(run.iterations);
            r.counters.clear();
            for (const auto& [key, counter] : run.counters)
                r.counters[key] = counter.value;
        }
    }

    std::optional<Result> find(const std::string& name) const
    {
        const auto it = results_.find(name);
        if (it == results_.end())
            return std::nullopt;
        return it->second;
    }

    // Every result whose name starts with `prefix`, slowest first: by the
    // user counter `key` when given, else by wall time.
    std::vector<Result> slowest(const std::string& prefix, const std::string& key = {}) const
    {
        std::vector<Result> out;
        for (const auto& [name, r] : results_) {
            if (name.rfind(prefix, 0) == 0)
                out.push_back(r);
        }
        auto value = [&key](const Result& r) {
            if (key.empty())
                return r.realNs;
            const auto it = r.counters.find(key);
            return it == r.counters.end() ? 0.0 : it->second;
        };
        std::sort(out.begin(), out.end(),
                  [&value](const Result& a, const Result& b) { return value(a) > value(b); });
        return out;
    }

private:
    std::map<std::string, Result> results_;
};

} // namespace bench
