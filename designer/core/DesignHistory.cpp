/*
 * Records a snapshot each time the model reports an edit that changed its state. m_current mirrors
 * the model, with earlier states in m_undo and undone ones in m_redo. The undo depth tells whether
 * the design is the saved one.
 */
#include "designer/core/DesignHistory.h"

DesignHistory::DesignHistory(DesignModel& model, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_current(model.state())
{
    connect(&m_model, &DesignModel::edited, this, &DesignHistory::modelEdited);
}

void DesignHistory::modelEdited()
{
    DesignModel::State now = m_model.state();
    // A refused updateFromPage still emits edited; it must not cost the redo steps.
    if (now == m_current)
        return;
    // Saved at depth 3 and undone to 1, a new edit makes that state unreachable.
    if (m_cleanDepth > long(m_undo.size()))
        m_cleanDepth = -1;   // the saved state lay in the redo steps that go now
    m_undo.push_back(std::move(m_current));
    m_current = std::move(now);
    m_redo.clear();
    emit changed();
}

void DesignHistory::undo()
{
    if (m_undo.empty())
        return;
    m_redo.push_back(std::move(m_current));
    m_current = std::move(m_undo.back());
    m_undo.pop_back();
    restoreCurrent();
    emit changed();
}

void DesignHistory::redo()
{
    if (m_redo.empty())
        return;
    m_undo.push_back(std::move(m_current));
    m_current = std::move(m_redo.back());
    m_redo.pop_back();
    restoreCurrent();
    emit changed();
}

void DesignHistory::restoreCurrent()
{
    // restore emits no edited, so no step is recorded. The copy stays whole if a receiver's edit
    // moves m_current meanwhile.
    m_model.restore(DesignModel::State(m_current));
}

void DesignHistory::reset()
{
    m_undo.clear();
    m_redo.clear();
    // Read anew because newDesign() emits no edited.
    m_current = m_model.state();
    m_cleanDepth = 0;
    emit changed();
}

void DesignHistory::setClean()
{
    m_cleanDepth = long(m_undo.size());
    emit changed();
}

bool DesignHistory::isModified() const
{
    return m_cleanDepth != long(m_undo.size());
}
