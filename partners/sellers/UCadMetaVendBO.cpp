#include "partners/sellers/UCadMetaVendBO.h"

#include "core/data/Util.Conexao.h"
#include "partners/sellers/UClassCadMetaVendDao.h"

using namespace Qt::StringLiterals;

TCadMetaVendBO::TCadMetaVendBO(TFbConexao &pConexao)
    : vConexao(pConexao)
{}

void TCadMetaVendBO::Grava(const QString &pCodVendedor, const TColClassCadMetaVend &pLinhas)
{
    TEscopoTransacao transacao(vConexao);
    TClassCadMetaVendDao dao(vConexao);
    TClassCadMetaVend vendedor;
    vendedor.CodVendedor = pCodVendedor;
    dao.Alterar(vendedor, u"D"_s);
    for (TClassCadMetaVend linha : pLinhas) {
        linha.CodVendedor = pCodVendedor;
        dao.Alterar(linha, u"I"_s);
    }
    transacao.Confirma();
}

void TCadMetaVendBO::Exclui(const TColClassCadMetaVend &pMarcadas)
{
    TEscopoTransacao transacao(vConexao);
    TClassCadMetaVendDao dao(vConexao);
    for (const TClassCadMetaVend &linha : pMarcadas) {
        if (dao.FExisteMeta(linha.CodVendedor, linha.MesAno))
            dao.Excluir(linha);
    }
    transacao.Confirma();
}
