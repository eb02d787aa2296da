/*
 * Keeps regions in a vector and numbers them from 1 by position. m_current names the region that
 * SetCurrentLength and DeleteRegion act on, with 0 for none. Changes to the regions are reported
 * through the callback; choosing another current region is not.
 */
#include "engine/editor/RegionList.h"

#include <string>

#include "engine/EngineError.h"

namespace echoloop::engine {

RegionList::RegionList(std::function<void()> changed) : m_changed(std::move(changed)) {}

int RegionList::AddRegion(uint32_t start, uint32_t length, const QString& label1, const QString& label2,
                          const QString& label3) {
    m_regions.push_back(Entry{{start, length}, {label1, label2, label3}});
    // The new region is last, so the count is its number; being current, it can have its length
    // set next.
    m_current = GetCount();
    m_changed();
    return m_current;
}

void RegionList::CheckNumber(int n) const {
    // Zero is refused as well, so SetCurrent cannot clear the choice.
    if (n < 1 || n > GetCount()) {
        throw EngineError(EngineError::tr("Region %1 does not exist (there are %2).").arg(n).arg(GetCount()));
    }
}

void RegionList::SetCurrent(int n) {
    CheckNumber(n);
    m_current = n;
}

void RegionList::SetCurrentLength(uint32_t length) {
    if (m_current == 0) {
        throw EngineError(EngineError::tr("No region is current."));
    }
    m_regions[size_t(m_current - 1)].region.length = length;
    m_changed();
}

void RegionList::DeleteRegion() {
    if (m_current == 0) {
        throw EngineError(EngineError::tr("No region is current."));
    }
    // Later regions move down one number: after region 2 of 3 is deleted, the former 3 is 2.
    m_regions.erase(m_regions.begin() + (m_current - 1));
    // Deleting twice in a row must name the region again rather than hit its successor.
    m_current = 0;
    m_changed();
}

IRegions::Region RegionList::GetRegion(int n) const {
    CheckNumber(n);
    return m_regions[size_t(n - 1)].region;
}

void RegionList::Clear() {
    m_regions.clear();
    m_current = 0;
    m_changed();
}

} // namespace echoloop::engine
