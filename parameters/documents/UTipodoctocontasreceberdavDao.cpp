#include "parameters/documents/UTipodoctocontasreceberdavDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasTipodoctocontasreceberdav = {
    {u"CODEMPRESA"_s, u"Codempresa"_s, TTipoColuna::Texto},
    {u"TIPODOCPGRECEBER"_s, u"TipoDocpgreceber"_s, TTipoColuna::Texto},
    {u"TIPODOCPGCONVENIO"_s, u"TipoDocpgconvenio"_s, TTipoColuna::Texto},
    {u"TIPODOCPGCARTAO"_s, u"TipoDocpgcartao"_s, TTipoColuna::Texto},
    {u"TIPODOCPGFINANCEIRA"_s, u"TipoDocpgfinanceira"_s, TTipoColuna::Texto},
};

} // namespace

TTipodoctocontasreceberdavDao::TTipodoctocontasreceberdavDao(TFbConexao &pConexao)
    : TDaoDaFilial(pConexao, u"TIPODOCTOCONTASRECEBERDAV"_s, g_colunasTipodoctocontasreceberdav,
                   {u"CODEMPRESA"_s}, u"TTipodoctocontasreceberdavDao"_s)
{}
