#include "parameters/documents/UConfigBalancaDAO.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "parameters/documents/DaoDaFilial.h"

using namespace Qt::StringLiterals;

std::optional<TConfigBalanca> TConfigBalancaDAO::RetornaPorEmpresa(const QString &pCodempresa)
{
    if (pCodempresa.trimmed().isEmpty())
        return std::nullopt;
    return Retorna(CondicaoFilial(pCodempresa));
}

bool TConfigBalancaDAO::DeletaPorEmpresa(const QString &pCodempresa)
{
    if (pCodempresa.trimmed().isEmpty())
        return false;
    return Deleta(CondicaoFilial(pCodempresa));
}

bool TConfigBalancaDAO::InsereUpdate(const TConfigBalanca &pConfigBalanca)
{
    const TConfigBalanca &c = pConfigBalanca;
    return ColunasDao::Executa(
        vConexao,
        u"Update Or Insert Into Configbalanca (CODEMPRESA, MARCA, PORTA, PARIDADE, CONTROLEFLUXO, "
        "BITSDEDADOS, BITSPORSEGUNDO, BITSPARADA, POSICAOINICIAL, QUANTIDADEDIGITOS, "
        "QUANTIDADEDECIMAIS, SOLICITARCONFIRMACAOPESAGEM) Values (:CODEMPRESA, :MARCA, :PORTA, "
        ":PARIDADE, :CONTROLEFLUXO, :BITSDEDADOS, :BITSPORSEGUNDO, :BITSPARADA, :POSICAOINICIAL, "
        ":QUANTIDADEDIGITOS, :QUANTIDADEDECIMAIS, :SOLICITARCONFIRMACAOPESAGEM) "
        "Matching (Codempresa)"_s,
        [&](TQueryBdeDbExpress &q) {
            q.ParamByName(u"CODEMPRESA"_s).AsString(c.CodEmpresa);
            q.ParamByName(u"MARCA"_s).AsString(UEnumerations::RetornaTextoMarcaBalanca(c.Marca));
            q.ParamByName(u"PORTA"_s).AsString(c.Porta);
            q.ParamByName(u"PARIDADE"_s)
                .AsString(UEnumerations::RetornaTextoParidadeBalanca(c.Paridade));
            q.ParamByName(u"CONTROLEFLUXO"_s)
                .AsString(UEnumerations::RetornaTextoControleFluxoBalanca(c.ControleFluxo));
            q.ParamByName(u"BITSDEDADOS"_s).AsInteger(c.BitsDeDados);
            q.ParamByName(u"BITSPORSEGUNDO"_s).AsInteger(c.BitsPorSegundo);
            q.ParamByName(u"BITSPARADA"_s).AsFloat(c.BitsParada);
            q.ParamByName(u"POSICAOINICIAL"_s).AsInteger(c.PosicaoInicial);
            q.ParamByName(u"QUANTIDADEDIGITOS"_s).AsInteger(c.QuantidadeDigitos);
            q.ParamByName(u"QUANTIDADEDECIMAIS"_s).AsInteger(c.QuantidadeDecimais);
            q.ParamByName(u"SOLICITARCONFIRMACAOPESAGEM"_s)
                .AsInteger(c.SolicitarConfirmacaoPesagem ? 1 : 0);
        },
        TOperacaoDao::Insercao, u"TConfigBalancaDAO"_s);
}
