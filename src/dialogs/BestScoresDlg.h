// CBestScoresDlg: the ten best scores, and every player's result of the last game played.
#pragma once

#include "play/BestScores.h"

#include <QCoreApplication>
#include <QDialog>

#include <vector>

class QTableWidget;

class CBestScoresDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CBestScoresDlg)

public:
    // nHighlight marks the best-score row of the game just played (-1: none).
    CBestScoresDlg(QWidget* pParent, const CBestScores& best, const std::vector<GameResult>& thisGame,
                   int nHighlight = -1);

    QTableWidget* BestTable() const { return m_pBest; }
    QTableWidget* ThisGameTable() const { return m_pThisGame; }

private:
    QTableWidget* m_pBest = nullptr;
    QTableWidget* m_pThisGame = nullptr;
};
