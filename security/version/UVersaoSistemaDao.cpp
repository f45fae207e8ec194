#include "security/version/UVersaoSistemaDao.h"

#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

bool branco(const QString &pTexto)
{
    return pTexto.trimmed().isEmpty();
}

TCondicao condicaoDaMaquina(const QString &pNomeMaquina, const QString &pSerieHD,
                            const QString &pSistema)
{
    return TCondicao(u"MAQUINA = :MAQUINA AND SERIEHD = :SERIEHD AND SISTEMA = :SISTEMA"_s)
        .Valor(u"MAQUINA"_s, pNomeMaquina)
        .Valor(u"SERIEHD"_s, pSerieHD)
        .Valor(u"SISTEMA"_s, pSistema);
}

} // namespace

TVersaoSistemaDao::TVersaoSistemaDao(TFbConexao &pConexao)
    : TGenericDAOTipado(pConexao, u"VERSAO_SISTEMA"_s)
{}

std::optional<TVersaoSistemaModel> TVersaoSistemaDao::registro(const QString &pNomeMaquina,
                                                               const QString &pSerieHD,
                                                               const QString &pSistema)
{
    try {
        const auto lista = RetornaLista(1, condicaoDaMaquina(pNomeMaquina, pSerieHD, pSistema));
        if (!lista || lista->isEmpty())
            return std::nullopt;
        return lista->first();
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

QDate TVersaoSistemaDao::ValidaRegistroVersaoSistema(const QString &pNomeMaquina,
                                                     const QString &pSerieHD,
                                                     const QString &pSistema)
{
    if (branco(pNomeMaquina) || branco(pSerieHD) || branco(pSistema))
        return {};
    const auto linha = registro(pNomeMaquina, pSerieHD, pSistema);
    return linha ? linha->Data : QDate();
}

QString TVersaoSistemaDao::ValidaModuloRegistro(const QString &pNomeMaquina,
                                                const QString &pSerieHD, const QString &pSistema)
{
    if (branco(pNomeMaquina) || branco(pSerieHD))
        return {};
    const auto linha = registro(pNomeMaquina, pSerieHD, pSistema);
    return linha ? linha->Versao : QString();
}

bool TVersaoSistemaDao::InsereRegistroVersaoSistema(const QString &pSerieHD, const QString &pVersao,
                                                    const QDate &pDataAtual,
                                                    const QString &pSistema,
                                                    const QString &pNomeMaquina)
{
    if (branco(pSerieHD) || branco(pNomeMaquina) || branco(pVersao) || !pDataAtual.isValid())
        return false;
    TVersaoSistemaModel linha;
    linha.SerieHD = pSerieHD;
    linha.Maquina = pNomeMaquina;
    linha.Sistema = pSistema;
    linha.Versao = pVersao;
    linha.Data = pDataAtual;
    try {
        return Insere(linha);
    } catch (const std::exception &) {
        return false;
    }
}

bool TVersaoSistemaDao::AtualizaRegistroVersaoSistema(const QString &pSerieHD,
                                                      const QString &pNomeMaquina,
                                                      const QDate &pDataAtual,
                                                      const QString &pSistema,
                                                      const QString &pVersao)
{
    if (branco(pNomeMaquina) || branco(pVersao) || branco(pSerieHD) || !pDataAtual.isValid())
        return false;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE VERSAO_SISTEMA SET VERSAO = :VERSAO, DATA = :DATA WHERE MAQUINA = "
                ":MAQUINA AND SERIEHD = :SERIEHD AND SISTEMA = :SISTEMA"_s);
        qry.ParamByName(u"VERSAO"_s).AsString(pVersao);
        qry.ParamByName(u"DATA"_s).AsDate(pDataAtual);
        qry.ParamByName(u"MAQUINA"_s).AsString(pNomeMaquina);
        qry.ParamByName(u"SERIEHD"_s).AsString(pSerieHD);
        qry.ParamByName(u"SISTEMA"_s).AsString(pSistema);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &) {
        return false;
    }
}
