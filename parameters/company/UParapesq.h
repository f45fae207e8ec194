#pragma once
// The product-search parameters of table PARAPESQ, one row for the whole company.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParapesq
{
    Q_GADGET
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(QString Referencia MEMBER Referencia)
    Q_PROPERTY(QString Referenciafabri MEMBER Referenciafabri)
    Q_PROPERTY(QString Embalagem MEMBER Embalagem)
    Q_PROPERTY(QString Unidade MEMBER Unidade)
    Q_PROPERTY(QString Precovenda MEMBER Precovenda)
    Q_PROPERTY(QString Precocusto MEMBER Precocusto)
    Q_PROPERTY(QString Precoultentrada MEMBER Precoultentrada)
    Q_PROPERTY(QString Estoque MEMBER Estoque)
    Q_PROPERTY(QString Estoquebloqueado MEMBER Estoquebloqueado)
    Q_PROPERTY(QString Estoquedisponivel MEMBER Estoquedisponivel)
    Q_PROPERTY(QString Principalfornec MEMBER Principalfornec)
    Q_PROPERTY(QString Chave1 MEMBER Chave1)
    Q_PROPERTY(QString Chave2 MEMBER Chave2)
    Q_PROPERTY(QString Chave3 MEMBER Chave3)
    Q_PROPERTY(QString Descricao2 MEMBER Descricao2)
    Q_PROPERTY(QString Descricao3 MEMBER Descricao3)
    Q_PROPERTY(QString Gridrefrep MEMBER Gridrefrep)
    Q_PROPERTY(QString Padraoconsprod MEMBER Padraoconsprod)
    Q_PROPERTY(QString Codlocal MEMBER Codlocal)
    Q_PROPERTY(QString Estoqueminimo MEMBER Estoqueminimo)
    Q_PROPERTY(QString Estoquefiliais MEMBER Estoquefiliais)
    Q_PROPERTY(QString Precodolar MEMBER Precodolar)
    Q_PROPERTY(QString Precovenda2 MEMBER Precovenda2)
    Q_PROPERTY(QString Precovenda3 MEMBER Precovenda3)
    Q_PROPERTY(QString Precovenda4 MEMBER Precovenda4)
    Q_PROPERTY(QString Precomedio MEMBER Precomedio)
    Q_PROPERTY(QString Mostraprecoultvenda MEMBER Mostraprecoultvenda)
    Q_PROPERTY(int Nummesesultvenda MEMBER Nummesesultvenda)
    Q_PROPERTY(QString Permitegerentevisualizarprecos MEMBER Permitegerentevisualizarprecos)
    Q_PROPERTY(int ExibeProdBloqDesativado MEMBER ExibeProdBloqDesativado)
    Q_PROPERTY(int EstoqueTotalFiliais MEMBER EstoqueTotalFiliais)
public:
    QString Codprod;
    QString Descricao;
    QString Referencia;
    QString Referenciafabri;
    QString Embalagem;
    QString Unidade;
    QString Precovenda;
    QString Precocusto;
    QString Precoultentrada;
    QString Estoque;
    QString Estoquebloqueado;
    QString Estoquedisponivel;
    QString Principalfornec;
    QString Chave1;
    QString Chave2;
    QString Chave3;
    QString Descricao2;
    QString Descricao3;
    QString Gridrefrep;
    QString Padraoconsprod;
    QString Codlocal;
    QString Estoqueminimo;
    QString Estoquefiliais;
    QString Precodolar;
    QString Precovenda2;
    QString Precovenda3;
    QString Precovenda4;
    QString Precomedio;
    QString Mostraprecoultvenda;
    int Nummesesultvenda = 0;
    QString Permitegerentevisualizarprecos;
    int ExibeProdBloqDesativado = 0;
    int EstoqueTotalFiliais = 0;

    friend bool operator==(const TParapesq &, const TParapesq &) = default;
};
Q_DECLARE_METATYPE(TParapesq)

class TColParapesq : public QList<TParapesq>
{
};
