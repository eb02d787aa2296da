/*
 * Passes each engine event on to the view, arguments unchanged.
 */
#include "player/CEditorCallback.h"

#include "player/CRizeDUZuzerIvazidView.h"

void CEditorCallback::OnEditorEvent(int id, int arg) {
    m_view->OnEditorEvent(id, arg);
}
