#pragma once

#include "editor/document/skindocument.h"

#include <functional>

namespace hv {

// Where the skin being edited is drawn while it is edited; the editor may have none open.
class DocumentPreview
{
public:
    virtual ~DocumentPreview() = default;
    // Draws these fields in place of whatever was drawn before, until the next call.
    virtual void showFields(const SkinDocumentFields &fields) = 0;
};

// An open dialog's unconfirmed fields in the preview: whatever it is handed, it passes on with the
// dialog's controls stored over a scratch copy. A dialog opened from another is handed this as its
// preview, so that the outer dialog's unconfirmed fields stay in view under the inner one's.
//
//     DraftPreview draft(document, preview, [this](SkinDocumentFields &f) { storeControls(f); });
//     draft.showDraft();     // on every change of a control
//     draft.showDocument();  // when the dialog closes
class DraftPreview : public DocumentPreview
{
public:
    using StoreControls = std::function<void(SkinDocumentFields &)>;

    // Without a target it shows nothing.
    DraftPreview(const SkinDocument &document, DocumentPreview *target, StoreControls store);

    DocumentPreview *target() const { return m_target; }

    void showFields(const SkinDocumentFields &fields) override;
    // The document with the controls stored over it: what O.K would leave.
    void showDraft();
    // The document alone: what O.K left, or what キャンセル keeps.
    void showDocument();

private:
    const SkinDocument &m_document;
    DocumentPreview *m_target;
    StoreControls m_store;
};

} // namespace hv
