#pragma once
// Data access of table MVGERAL, the stock movements; the database's procedures and triggers
// keep the derived columns and the branch stock in step.
#include "catalog/products/CadastroDao.h"
#include "catalog/products/UMvgeral.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class TFbConexao;

class TMvgeralDao : public TCadastroDao<TMvgeral, TColMvgeral>
{
public:
    explicit TMvgeralDao(TFbConexao &pConexao);

    /// The rows the condition (which carries its own WHERE and any order) selects, every row for
    /// a blank one; none when no row comes.
    std::optional<TColMvgeral> FRetornaColecao(const TCondicao &pCondicao) const;
    std::optional<TMvgeral> FRetorna(const QString &pCodempresa, const QString &pTipoagente,
                                     const QString &pCodigoagente, const QString &pDocumento,
                                     const QString &pCodprod, const QString &pCodgrade,
                                     const QDate &pDt_movimento, const QString &pTipomov,
                                     int pId_Item) const;
    /// The latest movement of the product and grade up to the whole day pDt_Movimento (by date,
    /// then sequence); an empty type, agent kind or branch does not restrict.
    std::optional<TMvgeral>
    RetornaMovimentoAnterior(const QString &pCodProd, const QString &pCodGrade,
                             const QString &pCodEmpresa, const QString &pTipoMov,
                             const QString &pTipoAgente, const QDate &pDt_Movimento) const;
    /// FUpdate writes stock and prices before and after, quantity, order number, shift and
    /// sequence; writes raise the shared texts of TMvgeralDao.
    bool FDeleta(const QString &pCodempresa, const QString &pTipoagente,
                 const QString &pCodigoagente, const QString &pDocumento, const QString &pCodprod,
                 const QString &pCodgrade, const QDate &pDt_movimento, const QString &pTipomov,
                 int pId_Item) const;
    /// Whether the product moved in any branch in one of the grades; pCodGradeIn: the codes each
    /// in quotes, separated by commas ("'0001','0002'").
    bool ExisteMovimentacaoProdutoTodasFiliais(const QString &pCodProd,
                                               const QString &pCodGradeIn) const;
};
