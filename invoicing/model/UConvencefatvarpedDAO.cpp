#include "invoicing/model/UConvencefatvarpedDAO.h"

#include "core/data/TCondicao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasConvencefatvarped = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"NUMERONFE"_s, u"Numeronfe"_s},
    {u"SERIENFE"_s, u"Serienfe"_s},
    {u"CONVENIO"_s, u"Convenio"_s},
    {u"MATRICULA"_s, u"Matricula"_s},
    {u"CONVENIADO"_s, u"Conveniado"_s},
    {u"VALOR"_s, u"Valor"_s, TTipoColuna::Real},
    {u"CODAUTORIZACAO"_s, u"Codautorizacao"_s},
};

} // namespace

TConvencefatvarpedDAO::TConvencefatvarpedDAO(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"CONVENCEFATVARPED"_s, g_colunasConvencefatvarped,
                   {u"CODEMPRESA"_s, u"NUMERONFE"_s, u"SERIENFE"_s, u"CONVENIO"_s, u"MATRICULA"_s},
                   u"TConvencefatvarpedDAO"_s)
{}

std::optional<TConvencefatvarped>
TConvencefatvarpedDAO::Retorna(const QString &pCodempresa, const QString &pNumeronfe,
                               const QString &pSerienfe, const QString &pConvenio,
                               const QString &pMatricula) const
{
    return primeiro(TCondicao(u"CODEMPRESA = :CODEMPRESA AND NUMERONFE = :NUMERONFE AND "
                              "SERIENFE = :SERIENFE AND CONVENIO = :CONVENIO AND "
                              "MATRICULA = :MATRICULA"_s)
                        .Valor(u"CODEMPRESA"_s, pCodempresa)
                        .Valor(u"NUMERONFE"_s, pNumeronfe)
                        .Valor(u"SERIENFE"_s, pSerienfe)
                        .Valor(u"CONVENIO"_s, pConvenio)
                        .Valor(u"MATRICULA"_s, pMatricula));
}

bool TConvencefatvarpedDAO::Insere(const TConvencefatvarped &pConvencefatvarped) const
{
    return insere(pConvencefatvarped);
}

bool TConvencefatvarpedDAO::Update(const TConvencefatvarped &pConvencefatvarped) const
{
    return atualiza(pConvencefatvarped);
}
