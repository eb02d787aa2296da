#pragma once

#include "engine/IEditor.h"

class CRizeDUZuzerIvazidView;

// The event sink advised on engine instance 1: hands every event to the view.
class CEditorCallback : public echoloop::engine::IEditorEvents {
public:
    explicit CEditorCallback(CRizeDUZuzerIvazidView* view) : m_view(view) {}
    void OnEditorEvent(int id, int arg) override;

private:
    CRizeDUZuzerIvazidView* m_view;
};
