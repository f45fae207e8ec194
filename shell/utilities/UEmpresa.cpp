#include "shell/utilities/UEmpresa.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"

using namespace Qt::StringLiterals;

TEmpresa::TEmpresa(TFbConexao *pConexao)
    : vConexao(pConexao ? *pConexao : TConexao::get().getConn())
{
    Refresh();
}

void TEmpresa::Refresh()
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT * From EMPRESA"_s);
    qry.Open();
    const auto texto = [&](const QString &pColuna) {
        if (qry.Eof())
            return QString();
        const auto campo = qry.FindField(pColuna);
        return campo ? campo->AsString() : QString();
    };
    vEmpresa = texto(u"EMPRESA"_s);
    vSistemas = texto(u"SISTEMAS"_s);
    vDirEmpresa = texto(u"DIREMPRESA"_s);
    vTipoSistema = texto(u"TIPOSISTEMA"_s);
    vEmpresaRel = texto(u"EMPRESAREL"_s);
    for (int numero = 1; numero <= 8; ++numero)
        vControles[numero - 1] = texto(u"CONTROLE%1"_s.arg(numero));
}
