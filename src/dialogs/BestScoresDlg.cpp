// The best-scores box: two read-only tables side by side and a Close button.
#include "dialogs/BestScoresDlg.h"

#include "dialogs/SettingsDlg.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The table starts with nRows rows but no items, so item() returns null for a cell until SetCell
// has filled it.
QTableWidget* MakeTable(const QStringList& headers, int nRows, QWidget* pParent)
{
    auto* pTable = new QTableWidget(nRows, static_cast<int>(headers.size()), pParent);
    pTable->setHorizontalHeaderLabels(headers);
    pTable->verticalHeader()->setVisible(false);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->setSelectionMode(QAbstractItemView::NoSelection);
    // Keeps the tables out of the Tab order, so keyboard focus goes past them to the Close button.
    pTable->setFocusPolicy(Qt::NoFocus);
    pTable->setShowGrid(false);
    pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    pTable->horizontalHeader()->setStretchLastSection(true);
    return pTable;
}

// The table takes ownership of the new item; nRow and nColumn must lie inside the size given to
// MakeTable.
void SetCell(QTableWidget* pTable, int nRow, int nColumn, const QString& strText, bool bNumber = false)
{
    auto* pItem = new QTableWidgetItem(strText);
    if (bNumber)
        pItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pTable->setItem(nRow, nColumn, pItem);
}

// Adding pContent to the box's layout makes the box its parent, replacing the one it was created
// with.
QGroupBox* Framed(const QString& strTitle, QWidget* pContent, QWidget* pParent)
{
    auto* pBox = new QGroupBox(strTitle, pParent);
    auto* pLayout = new QVBoxLayout(pBox);
    pLayout->addWidget(pContent);
    return pBox;
}

}  // namespace

// Both tables are filled here with copies of the text, so best and thisGame need not outlive the
// constructor.
CBestScoresDlg::CBestScoresDlg(QWidget* pParent, const CBestScores& best,
                               const std::vector<GameResult>& thisGame, int nHighlight)
    : QDialog(pParent)
{
    setWindowTitle(tr("Best Scores"));
    setModal(true);

    const auto& entries = best.GetEntries();
    m_pBest = MakeTable({tr("Name"), tr("Score"), tr("Skill Level"), tr("Date")},
                        static_cast<int>(entries.size()), this);
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const BestScore& e = entries[static_cast<std::size_t>(i)];
        SetCell(m_pBest, i, 0, QString::fromStdString(e.strName));
        SetCell(m_pBest, i, 1, QString::number(e.nScore), true);
        // A level outside the known range gives an empty string, so the cell is left blank.
        SetCell(m_pBest, i, 2, CSettingsDlg::SkillLevelText(e.nSkillLevel));
        SetCell(m_pBest, i, 3, QString::fromStdString(e.strDate));
        // Runs after the row's four SetCell calls because it needs their items; -1 matches no row,
        // so nothing turns bold.
        if (i == nHighlight) {
            for (int c = 0; c < m_pBest->columnCount(); ++c) {
                QFont font = m_pBest->item(i, c)->font();
                font.setBold(true);
                m_pBest->item(i, c)->setFont(font);
            }
        }
    }

    // One row per result in the order given, without sorting; an empty list leaves just the
    // headers.
    m_pThisGame = MakeTable({tr("Player"), tr("Score"), tr("Prizes")}, static_cast<int>(thisGame.size()), this);
    for (int i = 0; i < static_cast<int>(thisGame.size()); ++i) {
        const GameResult& r = thisGame[static_cast<std::size_t>(i)];
        SetCell(m_pThisGame, i, 0, QString::fromStdString(r.strName));
        SetCell(m_pThisGame, i, 1, QString::number(r.nScore), true);
        SetCell(m_pThisGame, i, 2, QString::number(r.nPrizes), true);
    }

    auto* pTables = new QHBoxLayout;
    // Stretch factors 3 and 2 share the width: of 600 pixels, about 360 go here and 240 to the
    // other table.
    pTables->addWidget(Framed(tr("Best Scores"), m_pBest, this), 3);
    pTables->addWidget(Framed(tr("This game"), m_pThisGame, this), 2);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so its click arrives as rejected, not accepted.
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pTables);
    pLayout->addWidget(pButtons);
    resize(620, 360);
}
