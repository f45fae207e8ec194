#include "parameters/documents/UParambalancadavDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasParambalancadav = {
    {u"CODEMPRESA"_s, u"Codempresa"_s, TTipoColuna::Texto},
    {u"IDENBALANCACODBARRA"_s, u"Idenbalancacodbarra"_s, TTipoColuna::Texto},
    {u"DIGSREFCODBARRA"_s, u"Digsrefcodbarra"_s, TTipoColuna::Inteiro},
    {u"TIPOCODBARRA"_s, u"Tipocodbarra"_s, TTipoColuna::Texto},
    {u"DIGSVALORCODBARRA"_s, u"Digsvalorcodbarra"_s, TTipoColuna::Inteiro},
    {u"DECIMAISCODBARRA"_s, u"Decimaiscodbarra"_s, TTipoColuna::Inteiro},
    {u"DIGSPRBALANCA"_s, u"Digsprbalanca"_s, TTipoColuna::Inteiro},
    {u"TAMCODENVIO"_s, u"Tamcodenvio"_s, TTipoColuna::Inteiro},
    {u"TIPOBALANCA"_s, u"Tipobalanca"_s, TTipoColuna::Texto},
    {u"PORTABALANCA"_s, u"Portabalanca"_s, TTipoColuna::Texto},
    {u"MODELOBALANCADAV"_s, u"Modelobalancadav"_s, TTipoColuna::Logico},
};

} // namespace

TParambalancadavDao::TParambalancadavDao(TFbConexao &pConexao)
    : TDaoDaFilial(pConexao, u"PARAMBALANCADAV"_s, g_colunasParambalancadav, {u"CODEMPRESA"_s},
                   u"TParambalancadavDao"_s)
{}
