/*
 * Previews unsaved edits by laying the controls' values over a copy of the fields, so the document
 * itself stays untouched; without a target nothing happens.
 */
#include "editor/ui/draftpreview.h"

#include <utility>

namespace hv {

DraftPreview::DraftPreview(const SkinDocument &document, DocumentPreview *target, StoreControls store)
    : m_document(document)
    , m_target(target)
    , m_store(std::move(store))
{
}

void DraftPreview::showFields(const SkinDocumentFields &fields)
{
    if (!m_target)
        return;
    SkinDocumentFields scratch = fields;
    // m_store overwrites only the scratch copy.
    m_store(scratch);
    m_target->showFields(scratch);
}

void DraftPreview::showDraft()
{
    showFields(m_document.fields);
}

void DraftPreview::showDocument()
{
    // Shows the stored fields alone, which drops the draft from the preview.
    if (m_target)
        m_target->showFields(m_document.fields);
}

} // namespace hv
