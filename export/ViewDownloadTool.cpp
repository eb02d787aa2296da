// The portable player's side of the sentence library: naming by text and the download tool.
#include <QFileInfo>

#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IDesktopShell.h"
#include "player/IPrompts.h"
#include "settings/ISettingsStore.h"

void CRizeDUZuzerIvazidView::OnLrcNamingToggle() {
    m_lrcNaming = !m_lrcNaming;
    m_services.settings->Write(Keys::WalkmanLrcName, m_lrcNaming);
}

void CRizeDUZuzerIvazidView::ChooseDownloadTool() {
    m_labelEditActive = 0;
    // A download tool is any program; Linux marks programs by permission, not by name.
    const auto choice = m_services.prompts->OpenFile(tr("随身听下载工具|*|"));
    if (!choice) {
        return;
    }
    const QFileInfo chosen(choice->path);
    if (!chosen.isFile() || !chosen.isExecutable()) {
        m_services.prompts->Message(tr("所选文件不是可以运行的程序：\n%1").arg(choice->path), {},
                                    IPrompts::Icon::Warning);
        return;
    }
    m_downloadTool = choice->path;
    m_services.settings->Write(Keys::WalkmanTool, m_downloadTool);
}

void CRizeDUZuzerIvazidView::OnDownloadLibrary() {
    if (m_downloadTool.isEmpty()) {
        ChooseDownloadTool();
    }
    if (m_downloadTool.isEmpty() || !m_services.shell) {
        return;
    }
    if (!m_services.shell->StartProgram(m_downloadTool)) {
        m_services.prompts->Message(tr("无法启动下载工具：\n%1").arg(m_downloadTool), {},
                                    IPrompts::Icon::Warning);
    }
}
