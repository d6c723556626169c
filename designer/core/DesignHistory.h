#pragma once

// Undo and redo for a design: the whole state before and after every edit, kept as snapshots.
// A design of a few dozen items is small, so a copy per edit is cheaper than commands that each
// know how to take themselves back, and it cannot get out of step with the model.

#include "designer/core/DesignModel.h"

#include <QObject>

#include <vector>

class DesignHistory : public QObject
{
    Q_OBJECT
public:
    explicit DesignHistory(DesignModel& model, QObject* parent = nullptr);

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    void undo();
    void redo();

    // Forgets every step and takes the design as it is as saved: a new or opened design.
    void reset();
    // The design as it is now is the saved one.
    void setClean();
    // False while the design is as last saved, including after undoing back to it.
    bool isModified() const;

signals:
    // After every step taken, undone or redone, and after reset and setClean.
    void changed();

private:
    void modelEdited();
    void restoreCurrent();

    DesignModel& m_model;
    DesignModel::State m_current;
    std::vector<DesignModel::State> m_undo;
    std::vector<DesignModel::State> m_redo;
    // How many steps lie below the saved state; -1 once that state cannot come back.
    long m_cleanDepth = 0;
};
