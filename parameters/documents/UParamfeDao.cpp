#include "parameters/documents/UParamfeDao.h"

using namespace Qt::StringLiterals;

namespace {

// The SAT activation code and the validator's key stay in clear: the point-of-sale programs that
// talk to the device read them from this table.
const TColunasDao g_colunasParamfe = {
    {u"CODEMPRESA"_s, u"Codempresa"_s, TTipoColuna::Texto},
    {u"NUMEROSERIE"_s, u"Numeroserie"_s, TTipoColuna::Texto},
    {u"FABRICANTE"_s, u"Fabricante"_s, TTipoColuna::Inteiro},
    {u"CODATIVACAO"_s, u"Codativacao"_s, TTipoColuna::Texto},
    {u"DIRETORIOCFE"_s, u"Diretoriocfe"_s, TTipoColuna::Texto},
    {u"LOGOMARCA"_s, u"Logomarca"_s, TTipoColuna::Texto},
    {u"ASSINATURACNPJS"_s, u"Assinaturacnpjs"_s, TTipoColuna::Memo},
    {u"DESCINCIDEICMS"_s, u"Descincideicms"_s, TTipoColuna::Texto},
    {u"DIRETORIOINPUT"_s, u"Diretorioinput"_s, TTipoColuna::Texto},
    {u"DIRETORIOOUTPUT"_s, u"Diretoriooutput"_s, TTipoColuna::Texto},
    {u"CHAVEACESSOVALID"_s, u"ChaveAcessoValid"_s, TTipoColuna::Texto},
};

} // namespace

TParamfeDao::TParamfeDao(TFbConexao &pConexao)
    : TDaoDaFilial(pConexao, u"PARAMFE"_s, g_colunasParamfe, {u"CODEMPRESA"_s, u"NUMEROSERIE"_s},
                   u"TParamfeDao"_s, true)
{}
