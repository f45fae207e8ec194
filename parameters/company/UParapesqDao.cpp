#include "parameters/company/UParapesqDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasParapesq = {
    {u"CODPROD"_s, u"Codprod"_s},
    {u"DESCRICAO"_s, u"Descricao"_s},
    {u"REFERENCIA"_s, u"Referencia"_s},
    {u"REFERENCIAFABRI"_s, u"Referenciafabri"_s},
    {u"EMBALAGEM"_s, u"Embalagem"_s},
    {u"UNIDADE"_s, u"Unidade"_s},
    {u"PRECOVENDA"_s, u"Precovenda"_s},
    {u"PRECOCUSTO"_s, u"Precocusto"_s},
    {u"PRECOULTENTRADA"_s, u"Precoultentrada"_s},
    {u"ESTOQUE"_s, u"Estoque"_s},
    {u"ESTOQUEBLOQUEADO"_s, u"Estoquebloqueado"_s},
    {u"ESTOQUEDISPONIVEL"_s, u"Estoquedisponivel"_s},
    {u"PRINCIPALFORNEC"_s, u"Principalfornec"_s},
    {u"CHAVE1"_s, u"Chave1"_s},
    {u"CHAVE2"_s, u"Chave2"_s},
    {u"CHAVE3"_s, u"Chave3"_s},
    {u"DESCRICAO2"_s, u"Descricao2"_s},
    {u"DESCRICAO3"_s, u"Descricao3"_s},
    {u"GRIDREFREP"_s, u"Gridrefrep"_s},
    {u"PADRAOCONSPROD"_s, u"Padraoconsprod"_s},
    {u"CODLOCAL"_s, u"Codlocal"_s},
    {u"ESTOQUEMINIMO"_s, u"Estoqueminimo"_s},
    {u"ESTOQUEFILIAIS"_s, u"Estoquefiliais"_s},
    {u"PRECODOLAR"_s, u"Precodolar"_s},
    {u"PRECOVENDA2"_s, u"Precovenda2"_s},
    {u"PRECOVENDA3"_s, u"Precovenda3"_s},
    {u"PRECOVENDA4"_s, u"Precovenda4"_s},
    {u"PRECOMEDIO"_s, u"Precomedio"_s},
    {u"MOSTRAPRECOULTVENDA"_s, u"Mostraprecoultvenda"_s},
    {u"NUMMESESULTVENDA"_s, u"Nummesesultvenda"_s, TTipoColuna::Inteiro},
    {u"PERMITEGERENTEVISUALIZARPRECOS"_s, u"Permitegerentevisualizarprecos"_s},
    {u"EXIBEPRODBLOQDESATIVADO"_s, u"ExibeProdBloqDesativado"_s, TTipoColuna::Inteiro},
    {u"ESTOQUETOTALFILIAIS"_s, u"EstoqueTotalFiliais"_s, TTipoColuna::Inteiro},
};

} // namespace

TParapesqDao::TParapesqDao(TFbConexao &pConexao)
    : TDaoLinhaUnica(pConexao, u"PARAPESQ"_s, g_colunasParapesq, u"TParapesqDao"_s)
{}
