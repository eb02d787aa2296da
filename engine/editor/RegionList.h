#pragma once

#include <functional>
#include <vector>

#include "engine/IRegions.h"

namespace echoloop::engine {

// The numbered regions of one instance. Labels are kept for completeness; nothing draws them yet.
class RegionList final : public IRegions {
public:
    /// changed: called after every change (the instance repaints its display). GUI thread.
    explicit RegionList(std::function<void()> changed);

    int AddRegion(uint32_t start, uint32_t length, const QString& label1 = {}, const QString& label2 = {},
                  const QString& label3 = {}) override;
    int GetCount() const override { return int(m_regions.size()); }
    void SetCurrent(int n) override;
    void SetCurrentLength(uint32_t length) override;
    void DeleteRegion() override;
    Region GetRegion(int n) const override;

    /// Removes every region. GUI thread.
    void Clear();

private:
    struct Entry {
        Region region;
        QString labels[3];
    };
    void CheckNumber(int n) const;

    std::function<void()> m_changed;
    std::vector<Entry> m_regions;
    int m_current = 0;
};

} // namespace echoloop::engine
