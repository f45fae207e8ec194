#pragma once
// Data access of the accounting entries (LANCCTB) and of the future postings
// (CONTABILIZACAOFUTURA).
#include "core/data/ColunasDao.h"
#include "core/data/TCondicao.h"
#include "finance/accounting/ULancctb.h"

#include <QString>

#include <optional>

class TLancctbDao : private TDaoPorChave<TLancctb, TColLancctb>
{
public:
    explicit TLancctbDao(TFbConexao &pConexao);

    /// The lines the condition selects, every one for an empty condition; none when no row.
    std::optional<TColLancctb> FRetornaColecao(const TCondicao &pCondicao) const;
    std::optional<TLancctb> FRetorna(const QString &pCodempresa, double pNumerolanc,
                                     int pSequencia) const;
    /// True when a row was written; failures raise the shared texts of TLancctbDao.
    bool FInsere(const TLancctb &pLancctb) const;
    bool FUpdate(const TLancctb &pLancctb) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColLancctb &pLancctb) const;
    bool FUpdateColecao(const TColLancctb &pLancctb) const;
    bool FDeleta(const QString &pCodempresa, double pNumerolanc, int pSequencia) const;
    /// Every line of the document and operation, of any entry number.
    bool FDeleta(const QString &pCodempresa, const QString &pCodDocto,
                 const QString &pNumOrd) const;

    /// The entries of every branch dated between the bounds (texts the database converts), for
    /// the outside accounting programs: one record per posting with its credit and debit accounts
    /// side by side, and branch, entry, document, value, date and history; none when no line.
    /// Alterdata: reduced codes, each line paired with the next line of the same entry, value and
    /// history.
    std::optional<TColLancctb> FRetornaColecaoLancamentoAlterdata(const QString &pDataIni,
                                                                  const QString &pDataFim) const;
    /// Mastermaq: analytic codes, the smallest of each nature per entry, document, value, date
    /// and history.
    std::optional<TColLancctb> FRetornaColecaoLancamentoMastermaq(const QString &pDataIni,
                                                                  const QString &pDataFim) const;
};

class TContabilizacaofuturaDao
    : private TDaoPorChave<TContabilizacaofutura, TColContabilizacaofutura>
{
public:
    explicit TContabilizacaofuturaDao(TFbConexao &pConexao);

    std::optional<TColContabilizacaofutura> FRetornaColecao() const;
    std::optional<TContabilizacaofutura> FRetorna(int pPosicao, const QString &pCodempresa,
                                                  const QString &pOrigemlancamento,
                                                  const QString &pChave) const;
    /// The database gives the position, whatever the model carries.
    bool FInsere(const TContabilizacaofutura &pContabilizacao) const;
    bool FUpdate(const TContabilizacaofutura &pContabilizacao) const;
    bool FInsereColecao(const TColContabilizacaofutura &pContabilizacao) const;
    bool FUpdateColecao(const TColContabilizacaofutura &pContabilizacao) const;
    bool FDeleta(int pPosicao, const QString &pCodempresa, const QString &pOrigemlancamento,
                 const QString &pChave) const;
    /// Every posting of that origin, key text and operation.
    bool FDeleta(const QString &pCodempresa, const QString &pOrigemlancamento,
                 const QString &pChave, const QString &pNumOrd) const;
};
