#include "core/data/ClassTratamentoOffline.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/util/Util.Criptografia.h"
#include "platform/CodePage1252.h"

#include <QCryptographicHash>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

bool g_usuarioApenasConsulta = false;

QString literal(const QString &pValor)
{
    return u'\'' + QString(pValor).replace(u'\'', u"''"_s) + u'\'';
}

} // namespace

QString TTratamentoOffline::paraWeb(const QString &pColuna) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT "_s + identificadorSql(pColuna) + u" FROM PARAWEB"_s);
    qry.Open();
    return qry.IsEmpty() ? QString() : qry.Fields(0).AsString();
}

bool TTratamentoOffline::FClienteUsaOfflineLogin() const
{
    try {
        return !paraWeb(u"CLIENTESERVIDOR"_s).isEmpty();
    } catch (const std::exception &) {
        return false; // an older database without the table: no off-line integration
    }
}

bool TTratamentoOffline::FClienteUsaOffline() const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        if (qry.CampoExiste(u"PARAWEB"_s, u"UTILIZAINTEGWEBSERVICE"_s)
            && FBuscaParaWebBoolean(vConexao, u"UTILIZAINTEGWEBSERVICE"_s))
            return false;
        paraWeb(u"CLIENTESERVIDOR"_s);
        return true;
    } catch (const std::exception &) {
        return false; // PARAWEB cannot be read
    }
}

bool TTratamentoOffline::FFilialServidor() const
{
    return paraWeb(u"CLIENTESERVIDOR"_s) == u"SERVIDOR"_s;
}

bool TTratamentoOffline::FLiquidacaoPagarConfigurada() const
{
    return paraWeb(u"INTEGPAGAR"_s) == u"S"_s;
}

bool TTratamentoOffline::FLiquidacaoReceberConfigurada() const
{
    return paraWeb(u"INTEGRECEBER"_s) == u"S"_s;
}

QString TTratamentoOffline::FRetornaFiliaisPermitidas() const
{
    if (!FFilialServidor())
        return literal(paraWeb(u"CODEMPRESALOCAL"_s));
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(
        u"SELECT CODEMPRESA FROM FILIAIS WHERE CODEMPRESA NOT IN (SELECT MAQUINA FROM IGFMAQUINA)"_s);
    qry.Open();
    QStringList filiais;
    for (qry.First(); !qry.Eof(); qry.Next())
        filiais << literal(qry.Fields(0).AsString());
    return filiais.join(u',');
}

bool TTratamentoOffline::FBuscaParaWebBoolean(TFbConexao &vpConnection,
                                              const QString &vfNomeParametro)
{
    try {
        return TTratamentoOffline(vpConnection, false).paraWeb(vfNomeParametro) == u"S"_s;
    } catch (const std::exception &) {
        return false; // a missing column reads as "not switched on"
    }
}

bool TTratamentoOffline::FFilialClienteIntegracaoOffLine(const QString &VFCodEmpresa) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT MAQUINA FROM IGFMAQUINA WHERE MAQUINA = :PCodEmpresa"_s);
    qry.ParamByName(u"PCodEmpresa"_s).AsString(VFCodEmpresa);
    qry.Open();
    return !qry.IsEmpty();
}

bool TTratamentoOffline::FGetUsuarioApenasConsulta()
{
    return g_usuarioApenasConsulta;
}

void TTratamentoOffline::PSetUsuarioApenasConsulta(bool VPValor)
{
    g_usuarioApenasConsulta = VPValor;
}

bool TTratamentoOffline::FExisteIntegracaoReceberConfigurada() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(
        u"SELECT COUNT(*) FROM RDB$TRIGGERS WHERE UPPER(TRIM(RDB$TRIGGER_NAME)) IN "
        "('DOCUREC_INC', 'DOCUREC_ALT', 'DOCUREC_EXC', 'MOVIREC_INC', 'MOVIREC_ALT', 'MOVIREC_EXC')"_s);
    qry.Open();
    return qry.Fields(0).AsInteger() > 0;
}

bool TTratamentoOffline::CadatraTodasFiliaisCentralizador() const
{
    TQueryBdeDbExpress qry(vConexao);
    if (!qry.CampoExiste(u"PARAWEB"_s, u"CADASTROFILIAISCENTRALIZADOR"_s))
        return false;
    qry.SQL(u"SELECT CADASTROFILIAISCENTRALIZADOR FROM PARAWEB"_s);
    qry.Open();
    return !qry.IsEmpty() && qry.Fields(0).AsInteger() == 1;
}

QString ClassTratamentoOffline::MD5Arquivo(const QString &pArquivo)
{
    return TManipulaMD5::getMd5(pArquivo);
}

QString ClassTratamentoOffline::MD5Texto(const QString &pTexto)
{
    const QByteArray bytes = CodePage1252::TentaCodificar(pTexto).value_or(pTexto.toUtf8());
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex())
        .toUpper();
}
