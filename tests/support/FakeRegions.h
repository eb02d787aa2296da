#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/EngineError.h"
#include "engine/IRegions.h"

namespace echoloop::test {

// Regions as the engine numbers them: 1..n in order of creation, and deleting one moves the
// higher numbers down. Out-of-range numbers throw EngineError, as the engine does.
class FakeRegions : public echoloop::engine::IRegions {
public:
    int AddRegion(uint32_t start, uint32_t length, const QString&, const QString&, const QString&) override {
        m_regions.push_back({start, length});
        m_current = static_cast<int>(m_regions.size());
        return m_current;
    }
    int GetCount() const override { return static_cast<int>(m_regions.size()); }
    void SetCurrent(int n) override {
        GetRegion(n);
        m_current = n;
    }
    void SetCurrentLength(uint32_t length) override { m_regions.at(m_current - 1).length = length; }
    void DeleteRegion() override {
        if (m_current < 1 || m_current > GetCount()) {
            throw echoloop::engine::EngineError("No current region.");
        }
        m_regions.erase(m_regions.begin() + (m_current - 1));
        m_current = 0;
    }
    Region GetRegion(int n) const override {
        if (n < 1 || n > GetCount()) {
            throw echoloop::engine::EngineError("No such region.");
        }
        return m_regions[n - 1];
    }

    /// Every region as (start, length), in number order.
    std::vector<std::pair<uint32_t, uint32_t>> All() const {
        std::vector<std::pair<uint32_t, uint32_t>> all;
        for (const Region& r : m_regions) {
            all.emplace_back(r.start, r.length);
        }
        return all;
    }

private:
    std::vector<Region> m_regions;
    int m_current = 0;
};

} // namespace echoloop::test
