#pragma once
// Data access of table PARCELASAVULSAS, and the controller the goods receipts call.
#include "core/data/ColunasDao.h"
#include "finance/payments/UParcelasavulsas.h"

#include <QString>

#include <optional>

class TParcelasavulsasDAO : private TDaoPorChave<TParcelasavulsas, TColParcelasavulsas>
{
public:
    explicit TParcelasavulsasDAO(TFbConexao &pConexao);

    /// The instalments the condition selects (it may end in ORDER BY); none when no row.
    std::optional<TColParcelasavulsas> RetornaColecao(const TCondicao &pCondicao) const;
    std::optional<TParcelasavulsas>
    Retorna(const QString &pCodempresa, int pNumparcela, const QString &pTipodocto,
            const QString &pCoddocto, int pTipoagente, const QString &pCodagente,
            const QString &pDoctoorigem, const QString &pTipodoctoorigem,
            const QString &pCompdoctoorigem) const;
    /// True, or raises the shared texts of TParcelasavulsasDAO.
    bool Insere(const TParcelasavulsas &pParcelasavulsas) const;
    bool InsereColecao(const TColParcelasavulsas &pLista) const;
    /// Due date and value, by the object's key.
    bool Update(const TParcelasavulsas &pParcelasavulsas) const;
    bool UpdateColecao(const TColParcelasavulsas &pLista) const;
    bool Deleta(const QString &pCodempresa, int pNumparcela, const QString &pTipodocto,
                const QString &pCoddocto, int pTipoagente, const QString &pCodagente,
                const QString &pDoctoorigem, const QString &pTipodoctoorigem,
                const QString &pCompdoctoorigem) const;
    /// Deletes the instalments the condition selects; an empty condition, which would empty the
    /// table, is refused.
    bool DeletaColecao(const TCondicao &pCondicao) const;
};

class TParcelasavulsasController
{
public:
    static TParcelasavulsasController &get();

    std::optional<TColParcelasavulsas> retornaListaParcelasAvulsas(const TCondicao &pCondicao);
    /// Raises "Falha ao gravar parcelas avulsas." + CR + the inner message.
    bool insereListaParcelasAvulsas(const TColParcelasavulsas &pColParcelas);
    /// Raises "Falha ao excluir parcelas avulsas." + CR + the inner message.
    bool deletaListaParcelasAvulsas(const TCondicao &pCondicao);
};
