#pragma once
// Data access of table MOTIVO_DESONERACAO, and whether some operation type generates relieved
// ICMS.
#include "core/data/ColunasDao.h"
#include "tax/config/UMotivoDesoneracao.h"

#include <optional>

class TFbConexao;

class TMotivoDesoneracaoDAO : public TDaoPorChave<TMotivoDesoneracao, TColMotivoDesoneracao>
{
public:
    explicit TMotivoDesoneracaoDAO(TFbConexao &pConexao);

    std::optional<TMotivoDesoneracao> retorna(int pCodigo) const;
    /// The reasons the condition selects (WHERE may be left out); none when none.
    std::optional<TColMotivoDesoneracao> retornaColecao(const TCondicao &pCondicao) const;
    /// True, or raises "Ocorreu um erro ao tentar inserir (alterar, excluir) os dados da
    /// TMotivoDesoneracaoDAO." + CR + "Motivo: " + the reason.
    bool insere(const TMotivoDesoneracao &pMotivo) const;
    bool update(const TMotivoDesoneracao &pMotivo) const;
    bool deleta(int pCodigo) const;
    bool insereColecao(const TColMotivoDesoneracao &pLista) const;
    bool updateColecao(const TColMotivoDesoneracao &pLista) const;
    bool deletaColecao(const TColMotivoDesoneracao &pLista) const;
    /// The distinct CODIGOS_TRIBUTARIOS texts joined by commas; empty when none.
    QString retornaCodigosTributarios(const TCondicao &pCondicao) const;
    /// Whether some operation type has GERAICMSDESONERADO = 1.
    bool operacoesTemICMSDesoneraco() const;

private:
    void escreve(const QString &pSql, const TMotivoDesoneracao &pMotivo,
                 const QString &pAcao) const;
};
